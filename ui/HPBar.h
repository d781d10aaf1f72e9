#pragma once
// The HUD health and armor bars.
#include <functional>

#include "core/CoreReset.h"

class HPBar {
 public:
  // Refreshes the bars; set by the bar while it exists.
  static inline std::function<void()> OnUpdateHPBar;

  static void ResetForTests() { OnUpdateHPBar = nullptr; }
  static inline const bool registered = CoreReset::Register(&ResetForTests);
};
