/*
 * Carries a grenade from contact to blast. Crush filters the contact, fixes the grenade to the
 * surface and calls Death, which shows the explosion, deals the damage, refreshes the model and
 * ends the projectile. Subclasses change the blast through the virtual steps: GetVictims picks
 * colliders, GetTotalDamage sets the amount and DamageVictims delivers it. All of them measure
 * from the grenade's position at that moment.
 */
#include "combat/projectiles/Grenade.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "combat/damage/DamageGetter.h"
#include "combat/projectiles/PhotonWhizzbang.h"
#include "core/ObjectPool.h"
#include "platform/data/Rounding.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/realtime/NetworkView.h"
#include "rooms/ModeController.h"

float Grenade::DamageAtDistance(float damage, float distance) {
  // The lower bound keeps a close hit from exceeding full damage: 100 damage gives 100 at 0.4
  // units, 33 at 3 units and 20 at 5.
  const float d = std::clamp(distance, 1.0f, 999.0f);
  return platform::Rounding::Round(damage / d);
}

bool Grenade::IgnoresContact(const platform::RaycastHit& hit) const {
  const platform::GameObject* object = hit.GetGameObject();
  if (!object) return true;
  // The thrower's own avatar: the grenade flies on (with its sweep off).
  if (const auto* view = object->GetComponent<platform::NetworkView>(); view && IsOwnView(*view)) return true;
  // LayerzToHit holds one bit per layer: an object on layer 8 counts only if bit 8 is set.
  return ((LayerzToHit >> object->Layer()) & 1u) == 0;
}

void Grenade::StickTo(const platform::RaycastHit& hit, float offset) {
  if (platform::Rigidbody* body = Rigidbody()) body->SetIsKinematic(true);
  GetTransform().SetPosition(hit.point + hit.normal * offset);
}

void Grenade::Crush(const platform::RaycastHit& hit) {
  if (IgnoresContact(hit)) return;
  StickTo(hit, 0.1f);
  Death();
}

void Grenade::Death() {
  if (_isAlreadyDestroyed) return;
  platform::Transform& transform = GetTransform();
  // Explosion and DoDamage both return once _isAlreadyDestroyed is set, so they must come before
  // the base Death. The model is refreshed after the blast has used its pose.
  Explosion(transform.Position(), transform.EulerAngles());
  DoDamage();
  RefreshGrenade();
  Whizzbang::Death();
}

void Grenade::Explosion(const glm::vec3& pos, const glm::vec3& rot) {
  if (_isAlreadyDestroyed || ExplosionPath.empty()) return;
  if (ModeController::isOnline && PhotonWhizzbang) PhotonWhizzbang->SendRPC(PhotonWhizzbang::ExplosionCall, {pos, rot});
  if (platform::GameObject* effect =
          ObjectPool::GetObjectFromPool(ExplosionPath, pos, platform::Quaternions::Euler(rot), 0.0)) {
    effect->SetActive(true);
  }
}

void Grenade::DoDamage() {
  if (_isAlreadyDestroyed) return;
  // A receiver hurt first may die and take others of the list with it: weak handles.
  std::vector<platform::Ref<platform::Collider>> victims;
  for (platform::Collider* collider : GetVictims()) victims.emplace_back(collider);
  std::vector<platform::Ref<DamageGetter>> damaged;
  for (const platform::Ref<platform::Collider>& victim : victims) {
    platform::Collider* collider = victim.Get();
    DamageGetter* dg = collider ? collider->GetComponent<DamageGetter>() : nullptr;
    if (!dg) continue;
    // Compares characters, not components, as one character can carry several receivers. A
    // receiver destroyed meanwhile leaves an empty handle, which matches nothing.
    const bool again = std::any_of(damaged.begin(), damaged.end(), [dg](const platform::Ref<DamageGetter>& done) {
      return done && done->IsSameCharacter(*dg);
    });
    if (again) continue;
    damaged.emplace_back(dg);
    // The amount comes from the first listed collider of the character, which need not be the
    // nearest one.
    DamageVictims(*dg, *collider, GetTotalDamage(*collider));
  }
}

std::vector<platform::Collider*> Grenade::GetVictims() {
  return platform::Physics::OverlapSphere(GetTransform().Position(), blastRadius, LayerzToHit);
}

float Grenade::GetTotalDamage(const platform::Collider& collider) {
  // Measured to the origin of the collider's object, not its surface, so a large collider touching
  // the sphere can be farther away than blastRadius. Its damage is then just smaller: 90 at 4.5
  // units gives 20.
  const float d = glm::distance(GetTransform().Position(), collider.GetTransform().Position());
  return DamageAtDistance(Damage, d);
}

void Grenade::DamageVictims(DamageGetter& dg, const platform::Collider& collider, float totalDamage) {
  platform::RaycastHit hit = platform::RaycastHit::AtPoint(collider.GetTransform().Position());
  // The hit stores a non-const collider; the cast only lets it be named there.
  hit.collider = const_cast<platform::Collider*>(&collider);
  SendDamage(&dg, hit, totalDamage);
}
