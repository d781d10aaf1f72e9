#pragma once
// On the own player's kill: shots leave the clip unchanged for T seconds, glowing meanwhile.
#include "combat/perks/GunPerkWithFx.h"

class ReserveAmmo : public GunPerkWithFx {
 public:
  Type type() const override { return Type::ReserveAmmo; }
  void OnKill() override;
};
