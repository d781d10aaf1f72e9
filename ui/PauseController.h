#pragma once
// The match pause. Least form until the pause panel is built: the flag that weapons and other
// per-frame code read, and the notifications of a change (the name tags hide while paused).
#include "core/EventHandler.h"

class PauseController {
 public:
  static inline bool IsPaused = false;
  static inline EventHandler<> Paused{EventStart::Empty};
  static inline EventHandler<> UnPaused{EventStart::Empty};

  // Sets the flag and tells the listeners when it changes.
  static void SetPaused(bool paused) {
    if (paused == IsPaused) return;
    IsPaused = paused;
    (paused ? Paused : UnPaused).Invoke();
  }

  static void ResetForTests() {
    IsPaused = false;
    Paused.Reset();
    UnPaused.Reset();
  }
};
