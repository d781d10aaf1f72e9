#pragma once
// Every 0.5 s: X % more attack, glowing, while health is below V % of the maximum.
#include "combat/perks/GunPerkWithFx.h"

class Survivor : public GunPerkWithFx {
 public:
  Type type() const override { return Type::Survivor; }
  void OnUpdate() override;
};
