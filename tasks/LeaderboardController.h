#pragma once
// Leaderboards of the platform's games service. Stand-in: it records its calls.

class LeaderboardController {
 public:
  enum class LeaderboardType { Arena = 0 };

  static void Initialize();  // once per run
  // Submits the current value of that leaderboard.
  static void UpdateLeaderboard(LeaderboardType type);
  static void ResetForTests() { initialized = false; }

 private:
  static inline bool initialized = false;
};
