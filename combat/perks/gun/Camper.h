#pragma once
// Every 0.5 s: V % more attack, glowing, while a sniper weapon is held standing still.
#include "combat/perks/GunPerkWithFx.h"

class Camper : public GunPerkWithFx {
 public:
  Type type() const override { return Type::Camper; }
  void OnUpdate() override;
};
