/*
 * Keeps the raycast hit given to Crush and lets Explosion and DoDamage work from it instead of
 * searching for victims. The hit is stored before the base class's Crush runs, so whatever that
 * call starts already sees it. Without a stored collider both steps do nothing.
 */
#include "combat/projectiles/Impulse.h"

#include "combat/damage/DamageGetter.h"
#include "core/ObjectPool.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void Impulse::InitOrigin() {
  // A launch never carries the hit of the pooled object's last flight.
  _crushRaycastHit = platform::RaycastHit();
  Init(true);
  if (platform::Rigidbody* body = Rigidbody()) body->SetUseGravity(false);
}

void Impulse::Crush(const platform::RaycastHit& hit) {
  _crushRaycastHit = hit;
  Grenade::Crush(hit);
}

void Impulse::Explosion(const glm::vec3& pos, const glm::vec3& rot) {
  if (_isAlreadyDestroyed || ExplosionPath.empty()) return;
  platform::Collider* surface = _crushRaycastHit.GetCollider();
  if (!surface || surface->CompareTag(NonStainableTag)) return;
  platform::GameObject* mark = ObjectPool::GetObjectFromPool(ExplosionPath, pos, platform::Quaternions::Euler(rot), 0.0);
  if (!mark) return;
  platform::Transform& transform = mark->GetTransform();
  transform.SetParent(&surface->GetTransform(), true);
  // The mark sits 0.01 off the surface along the normal, so the two don't share a plane: a hit at
  // y = 2 with normal (0, 1, 0) puts it at y = 2.01.
  transform.SetPosition(_crushRaycastHit.point + _crushRaycastHit.normal * 0.01f);
  if (_crushRaycastHit.normal != glm::vec3(0.0f)) transform.SetForward(_crushRaycastHit.normal);
}

void Impulse::DoDamage() {
  if (_isAlreadyDestroyed) return;
  platform::Collider* target = _crushRaycastHit.GetCollider();
  if (!target) return;
  if (auto* dg = target->GetComponent<DamageGetter>()) SendDamage(dg, _crushRaycastHit, Damage);
}
