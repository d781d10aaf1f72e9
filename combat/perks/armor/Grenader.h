#pragma once
// Value only: thrown and launched weapons deal 1 + GV/100 times their damage.
#include "combat/ArmorPerk.h"

class Grenader : public ArmorPerk {
 public:
  Type type() const override { return Type::Grenader; }
  float GetGrenadeDamageCoef() const;
};
