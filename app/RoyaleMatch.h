#pragma once
// The main job's part in a battle-royale match beyond walking and firing: it presses the
// jump key as a person would (out of the UFO once land is under it; the flier opens by
// itself near the ground), once landed taps a quick-craft button that offers an item, and
// says when the run's royale is over without its finish panel: the own match has ended and
// the room is gone (the winner ended it for all), or no one has been alive for a while. Once
// the finish panel is up, the run ends as after any match: the panel closed, back in the garage.
#include <string>

#include "app/MatchFinish.h"
#include "app/MatchPlayer.h"

class RoyaleMatch {
 public:
  RoyaleMatch() = delete;

  // A run of the main process ends at this game time at the latest.
  static constexpr double kRunCap = 600.0;
  // Seconds between the jumps of players by actor number.
  static constexpr double kJumpSpacing = 2.5;
  // Once nobody is alive, the run waits this long for the observer countdowns to end.
  static constexpr double kLastCountdownSeconds = 6.0;

  static void Frame();
  static bool Over(MatchPlayer::State state, MatchFinish::State finish, double now);
  // The own player's end of the royale: result, place, kills, reward (as noted while the
  // match scene was there, once it is gone).
  static std::string Summary();
  // A new run (CoreReset).
  static void Reset();
  // What the own player picked up from the ground ("royale: picked up ...").
  static std::string LootSummary();

 private:
  static void Report();
  // One tap a frame: the first quick-craft button that offers an item.
  static void QuickCraft();
  static inline bool jumpHeld = false;
  static inline bool reported = false;
  static inline std::string noted;
  static inline double overLandSince = -1;
  static inline double nobodyAliveSince = -1;
};
