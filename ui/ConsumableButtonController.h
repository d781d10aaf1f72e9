#pragma once
// The consumable buttons of the HUD.
#include "core/CoreReset.h"

class ConsumableButtonController {
 public:
  static inline bool isGrenadeInHand = false;  // a grenade is held ready to throw

  static void ResetForTests() { isGrenadeInHand = false; }
  static inline const bool registered = CoreReset::Register(&ResetForTests);
};
