#pragma once
// The body slot an armor piece is worn on.
#include <cstdint>

enum class ArmorSlotType : uint8_t { Head = 0, Body = 1, Arms = 2, Legs = 3, None = 4 };
