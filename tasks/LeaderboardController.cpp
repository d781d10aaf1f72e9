#include "tasks/LeaderboardController.h"

#include "core/CoreReset.h"

namespace {
const bool registeredLeaderboardController = CoreReset::Register(&LeaderboardController::ResetForTests);
}
