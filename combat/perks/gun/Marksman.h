#pragma once
// Every 0.5 s: V % more attack, glowing, while the scope of the weapon in hand is on.
#include "combat/perks/GunPerkWithFx.h"

class Marksman : public GunPerkWithFx {
 public:
  Type type() const override { return Type::Marksman; }
  void OnUpdate() override;
};
