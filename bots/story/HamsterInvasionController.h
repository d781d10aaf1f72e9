#pragma once
// The story mission's own controller. Least form until the story level is built: the counts
// the story screens read, the mission's result, the boss, and the end of the mission's game.
#include <string>

#include "match/MatchResult.h"

namespace StoryMode {

struct Boss {
  float hp = 0.0f;
};

// The mission's data record.
struct HamsterInvasionData {
  float bossHp = 1000.0f;
};

class HamsterInvasionController {
 public:
  using Data = HamsterInvasionData;

  static inline HamsterInvasionController* instance = nullptr;
  static inline int allSaved = 0;
  static inline int allKidnapped = 0;
  static inline int allCards = 0;
  static inline int allKills = 0;
  static inline int allHostagesOnStart = 0;
  static inline double timeOfMatch = 0.0;  // seconds the mission took
  static inline MatchResult currentResult = MatchResult::Lose;
  static inline bool deactivated = false;
  static inline Data data{};
  static inline Boss boss{};

  // The mission's duration as "mm:ss".
  static std::string GetTimeOfRound();
  // Stops the mission's turrets and drones and switches the story HUD off.
  static void DeactivateGame(bool deathCamera);
  static void ResetForTests();
};

}  // namespace StoryMode
