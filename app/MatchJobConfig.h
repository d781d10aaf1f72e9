#pragma once
// What the main job's embedded game server serves in place of the configuration's own values
// for a match run: a short match clock and a short royale storm, so that a run plays a whole
// match in a minute or two.
// A setting of the peer's data: the client reads the clock from the configuration as ever.
#include <map>
#include <string>

#include "rooms/GameMode.h"

class MatchJobConfig {
 public:
  MatchJobConfig() = delete;

  // Seconds on the match clock of a main-job match.
  static constexpr int kMatchSeconds = 40;
  // A royale's storm, short as the clock: gentle while the players land, loot and look for
  // each other (its first circle a radius of 0.3 of the map's mean side), and its last circle
  // ends the match two and a half minutes after the storm shows (a fight ends it sooner).
  static constexpr const char* kRoyaleStorm =
      R"([{"waitTime":75,"reduceTime":15,"radius":0.3,"damage":1.0},)"
      R"({"waitTime":20,"reduceTime":10,"radius":0.1,"damage":2.0},)"
      R"({"waitTime":5,"reduceTime":10,"radius":0.0,"damage":20.0}])";

  static std::map<std::string, std::string, std::less<>> ConfigValues();
  // Players a match of the mode needs before its warm-up ends (its clock starts).
  static int PlayersToStart(GameMode mode);
};
