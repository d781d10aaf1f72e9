#pragma once
// Each hit taken is absorbed whole with a chance of GV %.
#include <string>

#include "combat/ArmorPerk.h"

class Ricochet : public ArmorPerk {
 public:
  Type type() const override { return Type::Ricochet; }
  float GetDamageCoef(const std::string& weapon) override;
};
