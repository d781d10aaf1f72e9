#pragma once
// When the match player fires: as a person would, through the "Fire" binding (the left mouse
// button), held while the enemy it fights is in sight and a shot from the middle of the view
// would hit it with no wall in the way (a shot into the wall behind or before it is wasted),
// or, answering an enemy that shoots at it, as soon as the enemy is roughly in front; let go
// otherwise; why it holds its fire is logged when that changes. No trigger is held
// without an own living avatar.
#include <glm/vec3.hpp>

#include "platform/log/LogOnChange.h"

class PlayerManager_2;
namespace platform {
class GameObject;
class Transform;
}

class MatchTrigger {
 public:
  // The enemy is "roughly in front" within this angle of the view's direction, degrees.
  static constexpr float FireConeDegrees = 12.0f;
  // A straight shot passes at most this far beside the enemy's middle, metres.
  static constexpr float HitWidth = 0.25f;
  // The body a shot may hit, above the avatar's feet, metres; its middle is aimed at.
  static constexpr float BodyLow = 0.1f;
  static constexpr float BodyHigh = 1.9f;
  static constexpr float ChestHeight = 1.2f;

  ~MatchTrigger() { Release(); }

  // `target`: the enemy fought this frame, or null; `answering`: it shoots at this player now.
  void Frame(const PlayerManager_2* mine, const PlayerManager_2* target, bool answering = false);
  void Release();
  bool Held() const { return held_; }

  // Whether a shot from the middle of what `mine` looks at would hit `target`; with
  // `roughly`, whether `target` is within the fire cone at all.
  static bool InFront(const PlayerManager_2& mine, const PlayerManager_2& target, bool roughly = false);
  // Where the shots leave from, looking where they go: the main camera when it is the own
  // avatar's (first- or third-person view), else its first-person camera, else the avatar.
  static const platform::Transform& ShotView(const PlayerManager_2& mine);
  // The point of `target` to aim at.
  static glm::vec3 AimPoint(const PlayerManager_2& target);
  // The first thing of the map (not either avatar) between the two points, or null.
  static const platform::GameObject* MapObjectBetween(const glm::vec3& from, const glm::vec3& to,
                                                      const PlayerManager_2& mine, const PlayerManager_2& other);
  // Something of the map (not either avatar) lies between the two points.
  static bool MapBetween(const glm::vec3& from, const glm::vec3& to, const PlayerManager_2& mine,
                         const PlayerManager_2& other);
  // No wall stands between the view of `mine`, where its shots leave, and the point of
  // `target` aimed at.
  static bool ClearShot(const PlayerManager_2& mine, const PlayerManager_2& target);

 private:
  void Hold(bool on);
  bool held_ = false;
  platform::LogOnChange fireLog_;
};
