#include "tasks/LeaderboardController.h"

#include "core/ServiceCallLog.h"

void LeaderboardController::UpdateLeaderboard(LeaderboardType type) {
  ServiceCallLog::Record("LeaderboardController.UpdateLeaderboard", static_cast<int>(type));
}

