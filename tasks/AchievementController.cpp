#include "tasks/AchievementController.h"

#include "core/CoreReset.h"

void AchievementController::Initialize() { initialized = true; }

namespace {
const bool registeredAchievementController = CoreReset::Register(&AchievementController::ResetForTests);
}
