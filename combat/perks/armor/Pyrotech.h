#pragma once
// Damage taken from explosive weapons (those whose kills use the explosion death) is GV % lower.
#include <string>

#include "combat/ArmorPerk.h"

class Pyrotech : public ArmorPerk {
 public:
  Type type() const override { return Type::Pyrotech; }
  float GetDamageCoef(const std::string& weapon) override;
};
