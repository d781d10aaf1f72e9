#pragma once
// The armor perks of the worn set. Stand-in: no perk is active, so damage is taken in full.
#include <string>

#include "core/ServiceCallLog.h"

class ArmorPerk {
 public:
  // Product of the active perks' damage coefficients for that weapon; 1 with none.
  static float GetFullDamageCoef(const std::string& weaponName) {
    ServiceCallLog::Record("ArmorPerk.GetFullDamageCoef", weaponName);
    return 1.0f;
  }
};
