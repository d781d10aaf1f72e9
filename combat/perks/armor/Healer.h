#pragma once
// Value only: health and armor packs restore 1 + GV/100 times as much.
#include "combat/ArmorPerk.h"

class Healer : public ArmorPerk {
 public:
  Type type() const override { return Type::Healer; }
  float GetHealCoef() const;
};
