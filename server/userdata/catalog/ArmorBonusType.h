#pragma once
#include <cstdint>

// The kind of bonus an armor piece gives.
enum class ArmorBonusType : uint8_t { NONE = 0, HP = 1, SPEED = 2 };
