#pragma once
// Achievements of the platform's games service. Stand-in until the service is wired: it
// records its calls.

class AchievementController {
 public:
  // Once per run: creates the platform's controller and subscribes it to the win counter.
  static void Initialize();
  static void IncKillCounter();
  static void ResetForTests() { initialized = false; }

 private:
  static inline bool initialized = false;
};
