#pragma once
// On the own player's kill: V % more attack for T seconds, glowing meanwhile.
#include "combat/perks/GunPerkWithFx.h"

class TasteVictory : public GunPerkWithFx {
 public:
  Type type() const override { return Type::TasteVictory; }
  void OnKill() override;
};
