#pragma once
// Value only: melee damage dealt is multiplied by 1 + GV/100.
#include "combat/ArmorPerk.h"

class DareDevil : public ArmorPerk {
 public:
  Type type() const override { return Type::DareDevil; }
  float GetMeleeCoef() const;
};
