/*
 * Sticks a projectile to what it hit: Crush freezes the body, aligns and attaches it, then tells
 * the other clients and arms it.
 */
#include "combat/projectiles/VelcroGrenade.h"

#include <glm/geometric.hpp>

#include "combat/damage/DamageGetter.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/realtime/NetworkView.h"

bool VelcroGrenade::IsIgnoredContact(const platform::RaycastHit& hit) {
  platform::GameObject* object = hit.GetGameObject();
  if (!hit.GetCollider() || !object) return true;
  const auto* view = object->GetComponent<platform::NetworkView>();
  return view && IsOwnView(*view);
}

void VelcroGrenade::Crush(const platform::RaycastHit& hit) {
  if (IsIgnoredContact(hit)) return;
  if (platform::Rigidbody* body = Rigidbody()) body->SetIsKinematic(true);
  platform::Transform& transform = GetTransform();
  // A zero normal cannot be normalized; the flight rotation is then kept.
  if (glm::length(hit.normal) > 1e-5f) {
    transform.SetRotation(platform::Quaternions::FromToRotation(transform.Up(), glm::normalize(hit.normal)) *
                          transform.Rotation());
  }
  transform.SetPosition(hit.point);
  platform::Collider* collider = hit.GetCollider();
  // Attached before SetWhizzbangOnOther, which sends the local pose for a player hit.
  transform.SetParent(&collider->GetTransform(), true);
  SetWhizzbangOnOther(collider->GetComponent<DamageGetter>(), hit);
  OnCrushActivation();
}
