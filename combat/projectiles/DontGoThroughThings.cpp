/*
 * Traces the segment between the body's last recorded position and its current one on each physics
 * step, and hands the nearest foreign hit to the listeners. Crush comes first, then the optional
 * message to the hit object, then the two kinds of callback. The recorded position moves forward
 * at the end of the step, so successive segments join without gaps.
 */
#include "combat/projectiles/DontGoThroughThings.h"

#include <glm/geometric.hpp>

#include "combat/projectiles/Whizzbang.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

void DontGoThroughThings::Awake() { myRigidbody = GetComponent<platform::Rigidbody>(); }

void DontGoThroughThings::OnEnable() {
  // Restarts the segment at the present position; otherwise the first sweep after a relaunch would
  // reach back to where the body was when switched off.
  if (myRigidbody) previousPosition = myRigidbody->Position();
}

bool DontGoThroughThings::Sweep(const glm::vec3& to, platform::RaycastHit& hit) const {
  const glm::vec3 move = to - previousPosition;
  const float distance = glm::length(move);
  // A body at rest has no direction, and dividing by a zero length below would give NaN.
  if (!(distance > 0.0f)) return false;
  // The ray starts inside the projectile's own colliders: those of its own tree are passed
  // over. Triggers (zones, pickups) are not obstacles.
  const Whizzbang* projectile = GetComponentInParent<Whizzbang>(true);
  const platform::Transform& own = projectile ? projectile->GetTransform() : GetTransform();
  for (const platform::RaycastHit& found : platform::Physics::RaycastAll(
           previousPosition, move / distance, distance, layerMask, platform::QueryTriggerInteraction::Ignore)) {
    const platform::GameObject* object = found.GetGameObject();
    if (!object || object->GetTransform().IsChildOf(own)) continue;
    hit = found;
    return true;
  }
  return false;
}

void DontGoThroughThings::FixedUpdate() {
  if (!myRigidbody) return;
  const glm::vec3 current = myRigidbody->Position();
  platform::RaycastHit hit;
  if (Sweep(current, hit)) {
    // Each receiver below may end or reuse the projectile: the hit is a copy.
    platform::Ref<DontGoThroughThings> alive(this);
    if (auto* whizzbang = GetComponent<Whizzbang>()) {
      // Switched off before Crush, so that a Crush which bounces can switch it on again and have
      // that stand.
      SetEnabled(false);
      whizzbang->Crush(hit);
    }
    if (!alive) return;
    if (!sendMessageToHitted.empty()) {
      if (platform::GameObject* hitObject = hit.GetGameObject()) {
        hitObject->SendMessageUpwards(sendMessageToHitted, alsoSendHitPoint ? std::any(hit.point) : std::any());
      }
    }
    for (const auto& handler : onCollision) {
      if (handler) handler();
    }
    if (onCollisionHit) onCollisionHit(hit);
    if (!alive) return;
  }
  // Read again because a handler may have moved the body, for example back to the surface it
  // bounced off.
  previousPosition = myRigidbody ? myRigidbody->Position() : current;
}
