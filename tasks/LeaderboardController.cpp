#include "tasks/LeaderboardController.h"

#include "core/CoreReset.h"

#include "core/ServiceCallLog.h"

void LeaderboardController::UpdateLeaderboard(LeaderboardType type) {
  ServiceCallLog::Record("LeaderboardController.UpdateLeaderboard", static_cast<int>(type));
}

namespace {
const bool registeredLeaderboardController = CoreReset::Register(&LeaderboardController::ResetForTests);
}
