#include "ui/WinCounter.h"

#include <limits>

#include "rooms/ModeController.h"
#include "server/userdata/UserStatistic.h"

void WinCounter::IncWinsCounter() {
  const GameMode mode = ModeController::Mode();
  ++gameSessionWins;
  DataTransfer::UserStatistic::IncWinsByGameMode(mode);
  if (DataTransfer::UserStatistic::Wins < std::numeric_limits<int32_t>::max()) ++DataTransfer::UserStatistic::Wins;
  onWinsCounterUpdated.Invoke(mode);
}

void WinCounter::ResetForTests() {
  gameSessionWins = 0;
  onWinsCounterUpdated.Reset();
}
