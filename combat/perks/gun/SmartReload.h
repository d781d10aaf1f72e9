#pragma once
// On the own player's kill: the clip of the weapon in hand is filled from the pocket at once.
#include "combat/perks/GunPerkWithFx.h"

class SmartReload : public GunPerkWithFx {
 public:
  Type type() const override { return Type::SmartReload; }
  void OnKill() override;
};
