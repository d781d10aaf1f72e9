#pragma once
// Achievements of the platform's games service. Least form: it keeps how often each kind was
// progressed and the kill count the kill achievements grow from; the achievements themselves
// come with the task subsystem.
#include <array>
#include <cstddef>
#include <cstdint>

enum class AchievementType : int32_t { Kill = 0, Wins = 1, Level = 2, SpendCoins = 3, CreateSkin = 4 };

class AchievementController {
 public:
  // Progresses every achievement of the kind on the games service.
  static void UnlockAchievement(AchievementType type);
  static int Unlocks(AchievementType type) { return unlocks[static_cast<std::size_t>(type)]; }
  // Once per run: creates the platform's controller and subscribes it to the win counter.
  static void Initialize();
  static bool Initialized() { return initialized; }
  static void IncKillCounter() { ++kills; }
  static int KillCounter() { return kills; }
  // Adds the coins to the spend-coins counter once the controller exists, then progresses
  // the spend-coins achievement.
  static void IncSpendCoinsCounter(int32_t coins);
  static int64_t SpendCoinsCounter() { return spendCoins; }
  static void ResetForTests() {
    initialized = false;
    kills = 0;
    spendCoins = 0;
    unlocks = {};
  }

 private:
  static inline bool initialized = false;
  static inline int kills = 0;
  static inline int64_t spendCoins = 0;
  static inline std::array<int, 5> unlocks{};
};
