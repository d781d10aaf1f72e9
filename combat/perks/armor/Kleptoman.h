#pragma once
// On the own player's kill: the weapon in hand's pocket gains GV % of its maximum ammunition
// (rounded half to even), not above the maximum.
#include "combat/ArmorPerk.h"

class Kleptoman : public ArmorPerk {
 public:
  Type type() const override { return Type::Kleptoman; }
  void OnKill() override;
};
