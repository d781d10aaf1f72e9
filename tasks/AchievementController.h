#pragma once
// Achievements of the platform's games service. Least form: it keeps the kill count the
// kill achievements grow from; the achievements themselves come with the task subsystem.

class AchievementController {
 public:
  // Once per run: creates the platform's controller and subscribes it to the win counter.
  static void Initialize();
  static bool Initialized() { return initialized; }
  static void IncKillCounter() { ++kills; }
  static int KillCounter() { return kills; }
  static void ResetForTests() {
    initialized = false;
    kills = 0;
  }

 private:
  static inline bool initialized = false;
  static inline int kills = 0;
};
