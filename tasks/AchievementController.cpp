#include "tasks/AchievementController.h"

void AchievementController::Initialize() { initialized = true; }

void AchievementController::UnlockAchievement(AchievementType type) {
  const auto index = static_cast<std::size_t>(type);
  if (index < unlocks.size()) ++unlocks[index];
}

void AchievementController::IncSpendCoinsCounter(int32_t coins) {
  if (initialized) spendCoins += coins;
  UnlockAchievement(AchievementType::SpendCoins);
}
