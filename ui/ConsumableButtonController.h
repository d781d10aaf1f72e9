#pragma once
// The consumable buttons of the HUD.

class ConsumableButtonController {
 public:
  static inline bool isGrenadeInHand = false;  // a grenade is held ready to throw
};
