#pragma once
// Damage dealt to an enemy heals V % of it (not above the maximum health) and flashes; nothing at
// full health.
#include "combat/perks/GunPerkWithFx.h"

class Vampire : public GunPerkWithFx {
 public:
  Type type() const override { return Type::Vampire; }
  void OnDealDamage(const platform::RaycastHit& hit, float damage, DamageGetter* getter) override;
};
