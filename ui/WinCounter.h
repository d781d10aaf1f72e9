#pragma once
// The wins of the player: of this run of the program, by match kind, and in the battle
// statistics (saved with them when the garage loads). Main thread only; reset by CoreReset.
#include <map>

#include "core/EventHandler.h"
#include "rooms/GameMode.h"

class WinCounter {
 public:
  WinCounter() = delete;

  // Raised with the match kind of each counted win.
  static inline Event<WinCounter, GameMode> onWinsUpdated{EventStart::Empty};

  static void IncWinsCounter();
  static int RunWins() { return runWins; }
  static int RunWins(GameMode mode);

  static void ResetForTests();

 private:
  static inline int runWins = 0;
  static inline std::map<GameMode, int> runWinsByMode;
};
