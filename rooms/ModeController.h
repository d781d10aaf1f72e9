#pragma once
// What kind of match the client is playing or about to play. Stand-in until the modes are
// built: it keeps the requested mode, and the match kind follows it.
#include "core/CoreReset.h"
#include "rooms/GameMode.h"

class ModeController {
 public:
  static GameMode ModeGame() { return modeGame; }
  static void SetModeGame(GameMode mode) {
    modeGame = mode;
    mode_ = mode;
  }
  static GameMode Mode() { return mode_; }
  static void ResetForTests() {
    modeGame = GameMode::Test;
    mode_ = GameMode::Test;
  }
  static inline const bool registered = CoreReset::Register(&ResetForTests);

 private:
  static inline GameMode modeGame = GameMode::Test;
  static inline GameMode mode_ = GameMode::Test;
};
