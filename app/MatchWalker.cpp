#include "app/MatchWalker.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "app/CaptureMatch.h"
#include "app/RoyaleLoot.h"
#include "core/PropManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/realtime/NetworkView.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"
#include "rooms/PlayerManager_2.h"
#include "ui/KeyInputKeeper.h"

namespace {

// Eye height above the avatar's feet, metres.
constexpr float kEyeHeight = 1.6f;
// Mouse pixels moved per degree off the target's bearing, and at most per frame: a
// person's hand slows as the sight comes round (about 0.4° a pixel at the default
// sensitivity, so the turn settles without overshooting).
constexpr float kPixelsPerDegree = 0.5f;
constexpr float kMaxPixelsPerFrame = 40.0f;
// Within this many degrees of the bearing the avatar walks forward.
constexpr float kFacingDegrees = 30.0f;

// Degrees clockwise seen from above (toward +x) from +z to `direction`.
float Bearing(const glm::vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// The angle from `from` to `to`, in -180..180.
float DeltaAngle(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return delta;
}

glm::vec3 Eye(const PlayerManager_2& avatar) { return avatar.GetTransform().Position() + glm::vec3(0, kEyeHeight, 0); }

bool Alive(const PlayerManager_2& avatar) {
  return !avatar.dead && avatar.GetTransform().Position().y > PlayerManager_2::ParkedPosition.y + 1.0f;
}

bool IsEnemy(const PlayerManager_2& mine, const PlayerManager_2& other) {
  if (!ModeController::isTeamMode) return true;
  const platform::NetworkView* mineView = mine.View();
  const platform::NetworkView* otherView = other.View();
  if (!mineView || !otherView || !mineView->Owner() || !otherView->Owner()) return true;
  return PropManager::GetPlayerInt(mineView->Owner(), PhotonKeys::PLAYER_TEAM) !=
         PropManager::GetPlayerInt(otherView->Owner(), PhotonKeys::PLAYER_TEAM);
}

// Nothing but the two avatars themselves between their heads.
bool InSight(const PlayerManager_2& mine, const PlayerManager_2& other) {
  platform::RaycastHit hit;
  if (!platform::Physics::Linecast(Eye(mine), Eye(other), &hit, platform::Physics::kDefaultRaycastLayers,
                                   platform::QueryTriggerInteraction::Ignore)) {
    return true;
  }
  if (!hit.collider) return true;
  const platform::Transform& hitAt = hit.collider->GetTransform();
  return hitAt.IsChildOf(other.GetTransform()) || hitAt.IsChildOf(mine.GetTransform());
}

}  // namespace

void MatchWalker::WalkTo(const PlayerManager_2& mine, const glm::vec3& goal) {
  glm::vec3 way = goal - mine.GetTransform().Position();
  way.y = 0.0f;
  const float off = TurnToward(mine, way);
  if (std::abs(off) > kFacingDegrees) {
    Release();
    return;
  }
  Hold({KeyInputKeeper::GetKeyCode("Up")});
}

PlayerManager_2* MatchWalker::NearestVisibleEnemy(const PlayerManager_2& mine) {
  PlayerManager_2* nearest = nullptr;
  float nearestDistance = 0.0f;
  for (PlayerManager_2* other : PlayerManager_2::All()) {
    if (other == &mine || !Alive(*other) || !IsEnemy(mine, *other) || !InSight(mine, *other)) continue;
    const float distance = glm::distance(mine.GetTransform().Position(), other->GetTransform().Position());
    if (!nearest || distance < nearestDistance) {
      nearest = other;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void MatchWalker::Hold(const std::vector<platform::KeyCode>& keys) {
  for (const platform::KeyCode key : held_) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) platform::Input::Feed().ReleaseKey(key);
  }
  for (const platform::KeyCode key : keys) {
    if (std::find(held_.begin(), held_.end(), key) == held_.end()) platform::Input::Feed().PressKey(key);
  }
  held_ = keys;
}

void MatchWalker::Release() { Hold({}); }

float MatchWalker::TurnToward(const PlayerManager_2& mine, const glm::vec3& way) {
  const glm::vec3 forward = mine.GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  const float off = DeltaAngle(Bearing(forward), Bearing(way));
  const float pixels = std::clamp(off * kPixelsPerDegree, -kMaxPixelsPerFrame, kMaxPixelsPerFrame);
  if (pixels != 0.0f) {
    const glm::vec3 at = platform::Input::MousePosition();
    platform::Input::Feed().MoveMouse(glm::vec2(at.x + pixels, at.y));
  }
  return off;
}

void MatchWalker::Frame() {
  PlayerManager_2* mine = PlayerManager_2::Mine();
  target_ = mine && Alive(*mine) ? NearestVisibleEnemy(*mine) : nullptr;
  if (mine && Alive(*mine)) {
    if (const std::optional<glm::vec3> goal = CaptureMatch::Goal(*mine)) {
      WalkTo(*mine, *goal);
      return;
    }
    // Loot near a landed royale player comes first unless an enemy in sight is nearer.
    if (const std::optional<glm::vec3> loot = RoyaleLoot::Goal(*mine)) {
      const glm::vec3 at = mine->GetTransform().Position();
      if (!target_ || glm::distance(at, *loot) < glm::distance(at, target_->GetTransform().Position())) {
        WalkTo(*mine, *loot);
        return;
      }
    }
  }
  if (!target_) {
    Release();
    return;
  }
  glm::vec3 way = target_->GetTransform().Position() - mine->GetTransform().Position();
  way.y = 0.0f;
  if (glm::length(way) < 1e-3f) {
    Release();
    return;
  }
  const float off = TurnToward(*mine, way);
  if (glm::length(way) < StopDistance || std::abs(off) > kFacingDegrees) {
    Release();
    return;
  }
  Hold({KeyInputKeeper::GetKeyCode("Up")});
}
