#include "tasks/AchievementController.h"

#include "core/CoreReset.h"

#include "core/ServiceCallLog.h"

void AchievementController::Initialize() {
  if (initialized) return;
  initialized = true;
  ServiceCallLog::Record("AchievementController.Initialize");
}

void AchievementController::UnlockAchievement(AchievementType type) {
  ServiceCallLog::Record("AchievementController.UnlockAchievement", static_cast<int32_t>(type));
}

void AchievementController::IncKillCounter() { ServiceCallLog::Record("AchievementController.IncKillCounter"); }

namespace {
const bool registeredAchievementController = CoreReset::Register(&AchievementController::ResetForTests);
}
