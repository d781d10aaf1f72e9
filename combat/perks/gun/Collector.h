#pragma once
// On the own player's kill: heals V % of the maximum health (not above it) and flashes; nothing at full health.
#include "combat/perks/GunPerkWithFx.h"

class Collector : public GunPerkWithFx {
 public:
  Type type() const override { return Type::Collector; }
  void OnKill() override;
};
