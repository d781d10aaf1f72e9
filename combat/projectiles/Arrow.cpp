#include "combat/projectiles/Arrow.h"

#include "combat/damage/DamageGetter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/realtime/NetworkView.h"

void Arrow::InitOrigin() {
  Init(true);
  if (platform::Rigidbody* body = Rigidbody()) body->SetUseGravity(false);
  if (platform::Collider* collider = Collider()) collider->SetIsTrigger(true);
}

void Arrow::Crush(const platform::RaycastHit& hit) {
  platform::GameObject* object = hit.GetGameObject();
  if (!object || !hit.collider) return;
  // Another avatar's movement collider: the arrow flies on (its sweep stays off) so that
  // only a body part it meets later could count.
  if (const auto* view = object->GetComponent<platform::NetworkView>(); view && !IsOwnView(*view)) return;
  if (platform::Rigidbody* body = Rigidbody()) body->SetIsKinematic(true);
  platform::Transform& transform = GetTransform();
  transform.SetPosition(hit.point);
  transform.SetParent(&object->GetTransform(), true);
  DamageGetter* receiver = object->GetComponent<DamageGetter>();
  platform::RaycastHit at = hit;
  at.point = object->GetTransform().Position();
  SendDamage(receiver, at, -1.0f);
  SetWhizzbangOnOther(receiver, hit);
}
