/*
 * Scales damage by the weapon's death animation; a value of 30 gives 0.7 for explosives.
 */
#include "combat/perks/armor/Pyrotech.h"

#include "core/PropManager.h"

float Pyrotech::GetDamageCoef(const std::string& weapon) {
  if (PropManager::GetItemText(weapon, "AnimationDeath") != "ExplosionDead") return 1.0f;
  return 1.0f - GetValue() / 100.0f;
}
