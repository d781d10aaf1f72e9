#pragma once
// Value only: the sniper auto-fire aiming timer runs 1 + GV/100 times as fast.
#include "combat/ArmorPerk.h"

class FastEye : public ArmorPerk {
 public:
  Type type() const override { return Type::FastEye; }
  float GetSpeedCoef() const;
};
