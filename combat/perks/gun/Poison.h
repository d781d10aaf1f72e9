#pragma once
// Flashes on damage to an enemy; the victim's client runs the poison itself from the numbers here:
// a slow-down of V %, X % damage, for T seconds.
#include "combat/perks/GunPerkWithFx.h"

class Poison : public GunPerkWithFx {
 public:
  Type type() const override { return Type::Poison; }
  void OnDealDamage(const platform::RaycastHit& hit, float damage, DamageGetter* getter) override;

  static float GetSpeedCoef();
  static float GetDamagePercent();
  static float GetPoisonTime();
};
