#pragma once
// Damage-over-time effects a weapon can leave on its target.
#include <cstdint>

enum class EffectType : uint8_t { None = 0, Poison = 2, Burner = 3 };
