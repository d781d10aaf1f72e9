#pragma once
// The HUD health and armor bars.
#include <functional>

class HPBar {
 public:
  // Refreshes the bars; set by the bar while it exists.
  static inline std::function<void()> OnUpdateHPBar;

  static void ResetForTests() { OnUpdateHPBar = nullptr; }
};
