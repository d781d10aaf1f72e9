#pragma once
// A slot of the HUD's slot bar.
#include "core/CoreReset.h"
#include "core/EventHandler.h"

class InventorySlot {
 public:
  // The slot index the player selected.
  static inline EventHandler<int> onSelect{EventStart::EmptyHandler};
  static void ResetForTests() { onSelect.Reset(); }
  static inline const bool registered = CoreReset::Register(&ResetForTests);
};
