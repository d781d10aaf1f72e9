#pragma once
// On the own player's kill: V % more speed for T seconds, glowing meanwhile.
#include "combat/perks/GunPerkWithFx.h"

class Sprinter : public GunPerkWithFx {
 public:
  Type type() const override { return Type::Sprinter; }
  void OnKill() override;
};
