#pragma once
// The wins of the player: of this run of the program, and in the battle statistics by match
// kind (saved with them when the garage loads). Main thread only; reset between tests.
#include "core/EventHandler.h"
#include "rooms/GameMode.h"

class WinCounter {
 public:
  WinCounter() = delete;

  // Raised with the match kind of each counted win; the achievements and leaderboards hear it.
  static inline Event<WinCounter, GameMode> onWinsCounterUpdated{EventStart::EmptyHandler};

  static void IncWinsCounter();
  // Won matches since the program started.
  static int GameSessionWins() { return gameSessionWins; }

  static void ResetForTests();

 private:
  static inline int gameSessionWins = 0;
};
