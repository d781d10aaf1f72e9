#pragma once
// Flashes on damage to an enemy; the victim's client runs the burn itself from the numbers here:
// V % damage for T seconds.
#include "combat/perks/GunPerkWithFx.h"

class Burner : public GunPerkWithFx {
 public:
  Type type() const override { return Type::Burner; }
  void OnDealDamage(const platform::RaycastHit& hit, float damage, DamageGetter* getter) override;

  static float GetDamagePercent();
  static float GetDuration();
};
