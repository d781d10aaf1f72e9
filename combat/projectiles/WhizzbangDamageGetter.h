#pragma once
// The damage receiver on a projectile that can be shot or set off (a lying mine): any harm it
// takes ends the projectile it belongs to, on every client.
#include "combat/damage/DamageGetter.h"

class WhizzbangDamageGetter : public DamageGetter {
 public:
  void TakeDamage(float damage, const VirtualPlayer& killer, const platform::RaycastHit& hitPoint,
                  const std::string& weaponName) override;
  // A projectile is nobody's enemy: auto-fire and the enemy-only perks pass lying mines by.
  bool IsEnemy() const override { return false; }
};
