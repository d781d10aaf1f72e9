#pragma once
// While armed the scope slows the player V % less; glows while the scope is on.
#include "combat/perks/GunPerkWithFx.h"

class Trickster : public GunPerkWithFx {
 public:
  Type type() const override { return Type::Trickster; }
  void OnArmed() override;
  void OnDisarmed() override;
  void OnUpdate() override;
};
