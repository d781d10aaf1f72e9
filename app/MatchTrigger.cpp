/*
 * Works out each frame whether the fire key should be down, from where the view stands, where it
 * points and what the map puts in between. Frame looks for an obstacle between ShotView and
 * AimPoint, asks InFront about the direction, and hands the joint answer to Hold, which turns it
 * into key events. The geometric questions are static and change nothing, so they can be asked
 * without a trigger object.
 */
#include "app/MatchTrigger.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "rooms/PlayerManager_2.h"
#include "ui/KeyInputKeeper.h"

const platform::Transform& MatchTrigger::ShotView(const PlayerManager_2& mine) {
  // The main camera counts only while it sits under the avatar's transform; any other camera says
  // nothing about where this avatar's shots go.
  if (const platform::Camera* main = platform::Camera::Main();
      main && main->GetTransform().IsChildOf(mine.GetTransform())) {
    return main->GetTransform();
  }
  return mine.cam_fps ? mine.cam_fps->GetTransform() : mine.GetTransform();
}

glm::vec3 MatchTrigger::AimPoint(const PlayerManager_2& target) {
  return target.GetTransform().Position() + glm::vec3(0.0f, ChestHeight, 0.0f);
}

const platform::GameObject* MatchTrigger::MapObjectBetween(const glm::vec3& from, const glm::vec3& to,
                                                           const PlayerManager_2& mine, const PlayerManager_2& other) {
  const glm::vec3 way = to - from;
  const float length = glm::length(way);
  // Written as a negated comparison so that a NaN length also ends here, and the division below
  // never meets zero.
  if (!(length > 1e-3f)) return nullptr;
  // All hits are fetched, not just one, because a collider of either avatar could otherwise hide
  // the wall behind it.
  for (const platform::RaycastHit& hit : platform::Physics::RaycastAll(from, way / length, length,
                                                                       platform::Physics::kDefaultRaycastLayers,
                                                                       platform::QueryTriggerInteraction::Ignore)) {
    if (!hit.collider) continue;
    const platform::Transform& hitAt = hit.collider->GetTransform();
    if (!hitAt.IsChildOf(mine.GetTransform()) && !hitAt.IsChildOf(other.GetTransform())) return hit.GetGameObject();
  }
  return nullptr;
}

bool MatchTrigger::MapBetween(const glm::vec3& from, const glm::vec3& to, const PlayerManager_2& mine,
                              const PlayerManager_2& other) {
  return MapObjectBetween(from, to, mine, other) != nullptr;
}

bool MatchTrigger::ClearShot(const PlayerManager_2& mine, const PlayerManager_2& target) {
  return !MapBetween(ShotView(mine).Position(), AimPoint(target), mine, target);
}

bool MatchTrigger::InFront(const PlayerManager_2& mine, const PlayerManager_2& target, bool roughly) {
  const platform::Transform& view = ShotView(mine);
  const glm::vec3 forward = view.Forward();
  if (roughly) {
    const glm::vec3 way = AimPoint(target) - view.Position();
    const float length = glm::length(way) * glm::length(forward);
    // Compares the cosine without normalizing either vector. With a target 10 m ahead, 2 m aside
    // is inside the 12 degree cone (about 11.3 degrees) and 3 m is outside (about 16.7).
    return length > 1e-4f && glm::dot(forward, way) >= std::cos(glm::radians(FireConeDegrees)) * length;
  }
  const glm::vec3 feet = target.GetTransform().Position();
  glm::vec3 flatForward(forward.x, 0.0f, forward.z);
  const glm::vec3 flatToTarget(feet.x - view.Position().x, 0.0f, feet.z - view.Position().z);
  // A view straight up or down has no direction on the ground; going on would divide by zero here
  // and in the height below.
  if (!(glm::length(flatForward) > 0.0001f)) return false;
  flatForward = glm::normalize(flatForward);
  const float along = glm::dot(flatForward, flatToTarget);
  if (along <= 0.0f) return false;
  // Seen from above: within the cone, and a shot straight ahead passes through the body.
  const float aside = glm::length(flatToTarget - flatForward * along);
  // Beyond about 1.2 m the width is the stricter limit, nearer than that the cone is.
  if (aside > HitWidth || std::atan2(aside, along) > glm::radians(FireConeDegrees)) return false;
  // From the side: the shot is between the feet and the head where it reaches the body.
  const float horizontal = glm::length(glm::vec2(forward.x, forward.z));
  // Follows the view's slope over the ground distance: from 1.6 m up, dropping 0.1 per metre, the
  // shot is at 0.6 m after 10 m, a hit on level ground, and at -0.4 m after 20 m, a miss.
  const float height = view.Position().y + forward.y * (along / horizontal);
  return height >= feet.y + BodyLow && height <= feet.y + BodyHigh;
}

void MatchTrigger::Frame(const PlayerManager_2* mine, const PlayerManager_2* target, bool answering) {
  if (!mine || !target || mine->dead) {
    Hold(false);
    return;
  }
  // Why it holds its fire at an enemy it fights, said when that changes.
  const platform::GameObject* wall = MapObjectBetween(ShotView(*mine).Position(), AimPoint(*target), *mine, *target);
  // Shot at, it answers at once, while the sight still comes round onto the shooter.
  const bool onTarget = InFront(*mine, *target, answering);
  Hold(onTarget && !wall);
  if (!onTarget) {
    fireLog_.Write("player: holds fire, not on target");
  } else if (wall) {
    fireLog_.Write("player: holds fire, " + wall->Name() + " in the way");
  } else {
    fireLog_.Write("player: fires");
  }
}

void MatchTrigger::Release() { Hold(false); }

void MatchTrigger::Hold(bool on) {
  // Sends one event per change, so a held key is not pressed again each frame and repeated calls
  // to Release do nothing.
  if (on == held_) return;
  const platform::KeyCode fire = KeyInputKeeper::GetKeyCode("Fire");
  if (on) platform::Input::Feed().PressKey(fire);
  else platform::Input::Feed().ReleaseKey(fire);
  held_ = on;
}
