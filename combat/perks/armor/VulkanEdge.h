#pragma once
// Value only: burn damage taken is multiplied by 1 - GV/100.
#include "combat/ArmorPerk.h"

class VulkanEdge : public ArmorPerk {
 public:
  Type type() const override { return Type::VulkanEdge; }
  float GetCoef() const;
};
