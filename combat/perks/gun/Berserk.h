#pragma once
// Every 0.5 s: with no armor worn, V % more speed and attack, glowing at 0.3.
#include "combat/perks/GunPerkWithFx.h"

class Berserk : public GunPerkWithFx {
 public:
  Type type() const override { return Type::Berserk; }
  void OnUpdate() override;

 private:
  bool _berserk = false;
  float _fxPower = 0.3f;
};
