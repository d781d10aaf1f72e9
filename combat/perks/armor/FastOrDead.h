#pragma once
// GV % more speed while armor is 0, under a key of its own arming; set at the first armor change
// after arming.
#include "combat/ArmorPerk.h"

class FastOrDead : public ArmorPerk {
 public:
  Type type() const override { return Type::FastOrDead; }
  static constexpr const char* KEY = "ARMOR_PERK_FAST_OR_DEAD";

  void OnArmed() override;
  void OnDisarmed() override;
  void OnArmorChanged();
};
