#pragma once
// Leaderboards of the platform's games service. Stand-in: it records its calls.

class LeaderboardController {
 public:
  static void Initialize();  // once per run
  static void ResetForTests() { initialized = false; }

 private:
  static inline bool initialized = false;
};
