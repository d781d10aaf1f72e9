#pragma once
// Key bindings of the game's commands. Stand-in: the binding table is not loaded, so every
// command reads "no key".
#include <string_view>

#include "platform/input/KeyCode.h"

class KeyInputKeeper {
 public:
  static platform::KeyCode GetKeyCode(std::string_view /*command*/) { return platform::KeyCode::None; }
};
