#pragma once
// Leaderboards of the platform's games service. Least form until the task subsystem.

class LeaderboardController {
 public:
  enum class LeaderboardType { Arena = 0 };

  static void Initialize() { initialized = true; }  // once per run
  static bool Initialized() { return initialized; }
  // Submits the current value of that leaderboard.
  static void UpdateLeaderboard(LeaderboardType type);
  static void ResetForTests() { initialized = false; }

 private:
  static inline bool initialized = false;
};
