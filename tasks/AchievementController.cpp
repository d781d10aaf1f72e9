#include "tasks/AchievementController.h"

void AchievementController::Initialize() { initialized = true; }

void AchievementController::UnlockAchievement(AchievementType type) {
  const auto index = static_cast<std::size_t>(type);
  if (index < unlocks.size()) ++unlocks[index];
}

