#pragma once
// The main job's part in a battle-royale match beyond walking and firing: it presses the
// jump key as a person would (out of the UFO once land is under it; the flier opens by
// itself near the ground), once landed taps a quick-craft button that offers an item and
// says where the storm's next circle lies, and
// says when the run's royale is over without its finish panel: the own match has ended and
// the room is gone (the winner ended it for all), or no one has been alive for a while. Once
// the finish panel is up, the run ends as after any match: the panel closed, back in the garage.
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "app/MatchFinish.h"
#include "app/MatchPlayer.h"

class PlayerManager_2;

class RoyaleMatch {
 public:
  RoyaleMatch() = delete;

  // A run of the main process ends at this game time at the latest.
  static constexpr double kRunCap = 600.0;
  // Seconds between the jumps of players by actor number: about 300 m of the flight, nearly
  // twice a rifle's reach, so that each lands by loot of its own and loots before they come
  // in reach of each other (farther apart, they may not meet before the storm ends them).
  static constexpr double kJumpSpacing = 7.0;
  // Once nobody is alive, the run waits this long for the observer countdowns to end.
  static constexpr double kLastCountdownSeconds = 6.0;
  // Over land, the UFO has passed its nearest point to the storm's next circle once it is this
  // much farther from it, metres; and over land this long, a player jumps wherever it is.
  static constexpr float kPassedCircleMetres = 15.0f;
  static constexpr double kLongestWaitOverLand = 15.0;

  // From the place to jump, a player waits for the flight to bring it over loot (within this
  // on the ground plane, metres), so that it lands where it can arm itself; at most until it
  // has been over land kLongestWaitOverLand.
  static constexpr float kLootBelowMetres = 100.0f;

  // A landed player this far into the storm's next circle (a share of its radius) is safe.
  static constexpr float CircleInside = 0.7f;

  static void Frame();
  // Where a landed player outside the storm's next circle walks: its middle; none inside it,
  // or before the circle is drawn.
  static std::optional<glm::vec3> CircleGoal(const PlayerManager_2& mine);
  // The middle of the storm's next circle (on the ground plane), once drawn.
  static std::optional<glm::vec3> NextCircle();
  // The own avatar stands in the storm, taking its damage.
  static bool InTheStorm();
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
  static inline float closestToCircle = -1;
  static inline double goodPlaceSince = -1;
  // Since when the place is good and loot lies below (or the wait for it is over).
  static inline double readySince = -1;
  static inline double nobodyAliveSince = -1;
};
