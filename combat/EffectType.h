#pragma once
// Damage-over-time effects a weapon can leave on its target. The values are the numbers of
// the gun perks that cause them.
#include <cstdint>

namespace DamageEffects {

enum class EffectType : uint8_t { None = 0, Poison = 2, Burner = 3 };

}  // namespace DamageEffects
