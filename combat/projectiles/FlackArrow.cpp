/*
 * Drives one arrow through flight, bounces and sticking. Start routes the sweep's hits to Crush,
 * which either reflects the arrow, or deals damage and calls Stick. A life timer runs beside this
 * and ends in Death, whether the arrow is flying or stuck. The flags stuck_ and dead_ make later
 * hits and repeated deaths do nothing.
 */
#include "combat/projectiles/FlackArrow.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "combat/damage/DamageGetter.h"
#include "combat/projectiles/DontGoThroughThings.h"
#include "combat/projectiles/Whizzbang.h"
#include "core/QuelYielders.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/realtime/NetworkView.h"
#include "rooms/PlayerManager_2.h"

namespace {
constexpr float kSurfaceOffset = 0.0001f;

void TurnUpAlong(platform::Transform& transform, const glm::vec3& velocity) {
  // A velocity near zero cannot be normalized, so the arrow keeps its rotation.
  if (glm::length(velocity) <= 1e-5f) return;
  transform.SetRotation(platform::Quaternions::FromToRotation(transform.Up(), glm::normalize(velocity)) *
                        transform.Rotation());
}
}  // namespace

void FlackArrow::Start() {
  dontGoThroughThings = GetComponent<::DontGoThroughThings>();
  if (::DontGoThroughThings* sweep = dontGoThroughThings.Get()) {
    sweep->onCollisionHit = [this](const platform::RaycastHit& hit) { Crush(hit); };
  }
  RestartLife();
}

void FlackArrow::OnDestroy() {
  // The handler holds a bare this pointer, so it must not outlive the arrow.
  if (::DontGoThroughThings* sweep = dontGoThroughThings.Get()) sweep->onCollisionHit = nullptr;
}

void FlackArrow::RestartLife() {
  // Without this the older timer would still run and end the arrow before its renewed life is
  // over.
  StopTask(lifeTime);
  lifeTime = StartTask(LifeTimer());
}

platform::Task FlackArrow::LifeTimer() {
  // An arrow from another client may name any life: never longer than a projectile's.
  co_await QuelYielders::WaitForSeconds(std::clamp(life, 0.0f, Whizzbang::MaxLifeSeconds));
  Death();
}

void FlackArrow::Crush(const platform::RaycastHit& hit) {
  if (stuck_ || dead_) return;
  platform::Collider* collider = hit.GetCollider();
  DamageGetter* receiver = collider ? collider->GetComponent<DamageGetter>() : nullptr;
  // Another client's arrow treats a character like a wall, so damage comes only from the owner's
  // copy.
  if (!receiver || !isMine) {
    if (numbounce > 0) {
      --numbounce;
      platform::Rigidbody* body = GetComponent<platform::Rigidbody>();
      const glm::vec3 v = body ? body->Velocity() : glm::vec3(0.0f);
      // Mirrors the velocity without losing speed: (10, -4, 0) on a floor with normal (0, 1, 0)
      // becomes (10, 4, 0).
      const glm::vec3 reflected = glm::reflect(v, hit.normal);
      // Starts the next flight just off the surface rather than exactly on it.
      GetTransform().SetPosition(hit.point + hit.normal * kSurfaceOffset);
      if (body) body->SetVelocity(reflected);
      TurnUpAlong(GetTransform(), reflected);
      // The sweep may have switched itself off for this hit; without it the next wall would go
      // unnoticed.
      if (::DontGoThroughThings* sweep = dontGoThroughThings.Get()) sweep->SetEnabled(true);
      RestartLife();
      return;
    }
    Stick(hit);
    return;
  }
  if (!receiver->IsMine()) {
    platform::PlayerPtr attacker;
    if (const PlayerManager_2* mine = PlayerManager_2::Mine(); mine && mine->View()) attacker = mine->View()->Owner();
    // The reported point is the position of the collider's object, not the spot where the arrow
    // struck.
    const platform::RaycastHit at = platform::RaycastHit::AtPoint(collider->GetTransform().Position());
    receiver->TakeDeflectDamage(damage, attacker, at, GetGameObject().Name());
  }
  Stick(hit);
}

void FlackArrow::Stick(const platform::RaycastHit& hit) {
  stuck_ = true;
  if (platform::Rigidbody* body = GetComponent<platform::Rigidbody>()) body->SetIsKinematic(true);
  GetTransform().SetPosition(hit.point);
  platform::Collider* collider = hit.GetCollider();
  if (collider && GetTransform().ChildCount() > 0) {
    // Only the first child is attached, keeping its world pose, so it follows a moving target
    // while the arrow's root stays at the hit point.
    GetTransform().GetChild(0)->SetParent(&collider->GetTransform(), true);
  }
}

void FlackArrow::Death() {
  if (dead_) return;
  dead_ = true;
  StopAllTasks();
  // The visual may now be a child of the target, where destroying the arrow's own object would not
  // reach it.
  if (platform::GameObject* visual = arrow.Get()) platform::Object::Destroy(visual);
  platform::Object::Destroy(&GetGameObject());
}
