/*
 * Counts a win in the run's own tallies and the user statistics, then raises the event last, so
 * listeners already read the raised numbers.
 */
#include "ui/WinCounter.h"

#include <limits>

#include "rooms/ModeController.h"
#include "server/userdata/UserStatistic.h"

void WinCounter::IncWinsCounter() {
  const GameMode mode = ModeController::Mode();
  ++runWins;
  ++runWinsByMode[mode];
  DataTransfer::UserStatistic::IncWinsByGameMode(mode);
  // The total stays at 2147483647 once there, since a further increment would overflow.
  if (DataTransfer::UserStatistic::Wins < std::numeric_limits<int32_t>::max()) ++DataTransfer::UserStatistic::Wins;
  onWinsUpdated.Invoke(mode);
}

int WinCounter::RunWins(GameMode mode) {
  const auto found = runWinsByMode.find(mode);
  return found == runWinsByMode.end() ? 0 : found->second;
}

void WinCounter::ResetForTests() {
  runWins = 0;
  runWinsByMode.clear();
  onWinsUpdated.Reset();
}
