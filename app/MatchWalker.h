#pragma once
// How the match player moves its avatar: as a person at a keyboard, through the keys the
// game binds and the mouse, never by placing the avatar. Each frame it picks the nearest
// enemy avatar it can see (a clear line between the heads), moves the mouse sideways in
// proportion to how far the avatar faces away from it (capped per frame), and holds "Up"
// once it roughly faces it; near the enemy it lets go of the key and keeps facing it. No
// key is held without an own living avatar. In a capture-point match it first walks to the
// point (CaptureMatch); a landed royale player walks over worthwhile loot near it (RoyaleLoot).
#include <vector>

#include <glm/vec3.hpp>

#include "platform/input/KeyCode.h"

class PlayerManager_2;

class MatchWalker {
 public:
  // Closer than this to its target the avatar stops (in reach of a gun), metres.
  static constexpr float StopDistance = 8.0f;

  ~MatchWalker() { Release(); }

  void Frame();
  // Lets go of every key held.
  void Release();
  // The enemy walked toward in the last frame, or null.
  const PlayerManager_2* Target() const { return target_; }

  // The nearest living enemy avatar in sight of `mine`, or null.
  static PlayerManager_2* NearestVisibleEnemy(const PlayerManager_2& mine);

 private:
  void Hold(const std::vector<platform::KeyCode>& keys);
  // Turns toward `goal` and walks to it once roughly facing it.
  void WalkTo(const PlayerManager_2& mine, const glm::vec3& goal);
  // Moves the mouse toward the bearing of `way`; returns the degrees still off it.
  static float TurnToward(const PlayerManager_2& mine, const glm::vec3& way);

  std::vector<platform::KeyCode> held_;
  const PlayerManager_2* target_ = nullptr;
};
