#pragma once
// On the own player's kill: armor restored by GV % of the maximum armor, not above it.
#include "combat/ArmorPerk.h"

class BattlePatches : public ArmorPerk {
 public:
  Type type() const override { return Type::BattlePatches; }
  void OnKill() override;
};
