#pragma once
// Which of the configured game-server addresses a build talks to (one byte).
#include <cstdint>

enum class ServerNumberAsp : uint8_t {
  Standart = 1,
  Standart2 = 2,
  Standart3 = 3,
  Standart4 = 4,
  DevelopLocal = 200,
  DevelopOuter = 201,
};
