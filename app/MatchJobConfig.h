#pragma once
// What the main job's embedded game server serves in place of the configuration's own values
// for a match run: a short match clock, so that a run plays a whole match in under a minute.
// A setting of the peer's data: the client reads the clock from the configuration as ever.
#include <map>
#include <string>

#include "rooms/GameMode.h"

class MatchJobConfig {
 public:
  MatchJobConfig() = delete;

  // Seconds on the match clock of a main-job match.
  static constexpr int kMatchSeconds = 40;

  static std::map<std::string, std::string, std::less<>> ConfigValues();
  // Players a match of the mode needs before its warm-up ends (its clock starts).
  static int PlayersToStart(GameMode mode);
};
