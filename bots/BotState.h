#pragma once
// What a bot is doing. DEAD counts as dead everywhere; PAUSED is defined but never entered.
#include <cstdint>

enum class BotState : uint8_t {
  GO_TO_NODE = 0,
  POINT_ON_TARGET = 1,
  FIND_LAST_TARGET = 2,
  LOOK_AROUND = 3,
  DEAD = 4,
  PAUSED = 5,
  PLAYER_ON_HEAD = 6,
};
