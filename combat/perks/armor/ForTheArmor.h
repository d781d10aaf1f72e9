#pragma once
// GV % more attack while armor is 0, under a key of its own arming; set at the first armor change
// after arming.
#include "combat/ArmorPerk.h"

class ForTheArmor : public ArmorPerk {
 public:
  Type type() const override { return Type::ForTheArmor; }
  static constexpr const char* KEY = "ARMOR_PERK_FOR_THE_ARMOR";

  void OnArmed() override;
  void OnDisarmed() override;
  void OnArmorChanged();
};
