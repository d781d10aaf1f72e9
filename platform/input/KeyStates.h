#pragma once
// Held keys and the keys that went down or up in the current frame.
#include <bitset>

#include "platform/input/KeyCode.h"

namespace platform {

class KeyStates {
 public:
  void BeginFrame() {
    down_.reset();
    up_.reset();
  }

  // False when the key already changed in this frame: the caller keeps the change for the
  // next frame, so a press and a release fed together still show as one frame held.
  bool Apply(KeyCode key, bool pressed) {
    const int index = Index(key);
    if (index <= 0) return true;
    if (down_[index] || up_[index]) return false;
    if (held_[index] == pressed) return true;
    held_[index] = pressed;
    (pressed ? down_ : up_)[index] = true;
    return true;
  }

  bool Held(KeyCode key) const { return Test(held_, key); }
  bool WentDown(KeyCode key) const { return Test(down_, key); }
  bool WentUp(KeyCode key) const { return Test(up_, key); }
  bool AnyHeld() const { return held_.any(); }
  bool AnyDown() const { return down_.any(); }

  void Clear() {
    held_.reset();
    BeginFrame();
  }

 private:
  using Bits = std::bitset<kKeyCodeLimit>;

  static int Index(KeyCode key) {
    const int index = static_cast<int>(key);
    return index < kKeyCodeLimit ? index : -1;
  }
  static bool Test(const Bits& bits, KeyCode key) {
    const int index = Index(key);
    return index > 0 && bits[index];
  }

  Bits held_, down_, up_;
};

}  // namespace platform
