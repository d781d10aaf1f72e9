#pragma once
// The main job's royale player and the loot on the ground: once landed it walks over the
// pickups near it that are worth taking (a gun only when the own gun of that slot is no
// better, an ammunition box only when ammunition is short, armor only of the mode's
// catalogue; farther off for the first one),
// one at a time, and notes what it took for the run's report. A pickup the game refuses, or
// one not reached in time, is left.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Ref.h"

class PlayerManager_2;
namespace BattleRoyale {
class PickupHolder;
}

class RoyaleLoot {
 public:
  RoyaleLoot() = delete;

  // Pickups farther than this (on the ground plane) are not walked to, metres: the map's
  // loot lies up to about a hundred metres from where a player lands.
  static constexpr float SeekRadius = 150.0f;
  // A player that has picked up nothing yet walks this far for its first pickup, metres
  // (reached within GiveUpSeconds at a walk).
  static constexpr float FirstSeekRadius = 250.0f;
  // Within this (on the ground plane) the avatar stands on the pickup, metres.
  static constexpr float ReachDistance = 2.0f;
  // A pickup still lying there after this long in reach was refused.
  static constexpr double RefusedSeconds = 1.0;
  // A pickup not reached in this long is given up.
  static constexpr double GiveUpSeconds = 45.0;

  static bool Worth(const BattleRoyale::PickupHolder& holder);
  // The ground distance from `at` to the nearest pickup lying there worth taking, within
  // `radius`; none when there is none.
  static std::optional<float> NearestWorth(const glm::vec3& at, float radius);
  // Where to walk this frame, or none; call every frame (it notes what was taken).
  static std::optional<glm::vec3> Goal(const PlayerManager_2& mine);
  static const std::vector<std::string>& PickedUp() { return pickedUp_; }
  // "picked up 2: A, B" or "picked up nothing".
  static std::string Summary();
  static void Reset();

 private:
  static void Choose(const PlayerManager_2& mine, double now);
  // The nearest pickup lying within `radius` of `at` worth taking and not left, or null; with
  // `mine`, none that another living avatar stands nearer to (it will be there first).
  static BattleRoyale::PickupHolder* Nearest(const glm::vec3& at, float radius, float* distance,
                                             const PlayerManager_2* mine = nullptr);
  static inline platform::Ref<BattleRoyale::PickupHolder> target_;
  static inline std::string targetKey_;
  static inline bool targetInReach_ = false;
  static inline double chosenAt_ = 0;
  static inline double reachedAt_ = -1;
  static inline std::set<const BattleRoyale::PickupHolder*> left_;
  static inline std::vector<std::string> pickedUp_;
};
