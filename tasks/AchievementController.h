#pragma once
// Achievements of the platform's games service. Stand-in until the service is wired: it
// records its calls.
#include <cstdint>

enum class AchievementType : int32_t { Kill = 0, Wins = 1, Level = 2, SpendCoins = 3, CreateSkin = 4 };

class AchievementController {
 public:
  // Progresses every achievement of the kind on the games service.
  static void UnlockAchievement(AchievementType type);
  // Once per run: creates the platform's controller and subscribes it to the win counter.
  static void Initialize();
  static void IncKillCounter();
  static void ResetForTests() { initialized = false; }

 private:
  static inline bool initialized = false;
};
