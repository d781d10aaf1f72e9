#pragma once
// Leaderboards of the platform's games service. Least form until the task subsystem.

class LeaderboardController {
 public:
  static void Initialize() { initialized = true; }  // once per run
  static bool Initialized() { return initialized; }
  static void ResetForTests() { initialized = false; }

 private:
  static inline bool initialized = false;
};
