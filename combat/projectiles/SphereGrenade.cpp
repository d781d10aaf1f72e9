#include "combat/projectiles/SphereGrenade.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "combat/damage/DamageGetter.h"
#include "core/QuelYielders.h"
#include "platform/log/Log.h"
#include "platform/object/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "server/userdata/catalog/GameData.h"

namespace {
constexpr float kProbeLength = 1.0f;
}  // namespace

void SphereGrenade::InitOrigin() {
  Init(true);
  // In flight only the sweep finds contacts; the collider comes on once it settles.
  if (platform::Collider* collider = Collider()) collider->SetEnabled(false);
}

void SphereGrenade::SetWeapon(const std::string& nameWeapon, float damage, uint32_t layerMask) {
  VelcroGrenade::SetWeapon(nameWeapon, damage, layerMask);
  const auto item = Data::GameData::Grenades[nameWeapon];
  const float period = item ? item->RapidDamage.Value : 0.0f;
  // A period of zero would run a pass on every frame: the item must give a positive one.
  if (std::isfinite(period) && period > 0.0f) {
    _timeForDamage = period;
  } else {
    platform::Log::Warning("SphereGrenade: {} gives no positive RapidDamage; every {} s", nameWeapon,
                           DefaultTimeForDamage);
    _timeForDamage = DefaultTimeForDamage;
  }
}

bool SphereGrenade::BouncesOff(const platform::RaycastHit& hit) const {
  const platform::Collider* collider = hit.GetCollider();
  const DamageGetter* dg = collider ? collider->GetComponent<DamageGetter>() : nullptr;
  if (dg && dg->GetTypeDamage() != TypeDamage::Block) return true;
  if (isHealth) return false;
  // A zero normal tells nothing of the surface: no floor to settle on.
  if (!(glm::length(hit.normal) > 1e-5f)) return true;
  return glm::distance(glm::normalize(hit.normal), glm::vec3(0.0f, 1.0f, 0.0f)) > MaxFloorDistance;
}

void SphereGrenade::Bounce(const platform::RaycastHit& hit) {
  platform::Rigidbody* body = Rigidbody();
  const glm::vec3 v = body ? body->Velocity() : glm::vec3(0.0f);
  const glm::vec3 reflected = glm::reflect(v, hit.normal);
  glm::vec3 velocity = reflected * BounceFactor;
  GetTransform().SetPosition(hit.point);
  if (glm::length(reflected) > 1e-5f) {
    platform::RaycastHit probe;
    if (platform::Physics::Raycast(hit.point, glm::normalize(reflected), &probe, kProbeLength,
                                   platform::Physics::kDefaultRaycastLayers,
                                   platform::QueryTriggerInteraction::Ignore)) {
      // A corner: the sphere comes back out of it.
      GetTransform().SetPosition(probe.point);
      velocity = glm::reflect(reflected, probe.normal) * BounceFactor;
    }
  }
  if (body) body->SetVelocity(velocity);
  SetDontGoThroughThings(true);
}

void SphereGrenade::Crush(const platform::RaycastHit& hit) {
  // Settled already, or a contact with the thrower: nothing changes.
  if (_isAlreadyDestroyed || _passes || IsIgnoredContact(hit)) return;
  if (BouncesOff(hit)) {
    Bounce(hit);
    return;
  }
  if (platform::Collider* collider = Collider()) collider->SetEnabled(true);  // a settled sphere can be shot
  VelcroGrenade::Crush(hit);
  _passes = StartTask(DoEffectOnVictims());
}

platform::Task SphereGrenade::DoEffectOnVictims() {
  for (;;) {
    if (_isAlreadyDestroyed) co_return;
    if (isHealth) {
      DoHealth();
    } else {
      DoDamage();
    }
    co_await QuelYielders::WaitForSeconds(_timeForDamage);
  }
}

void SphereGrenade::DoHealth() {
  if (_isAlreadyDestroyed) return;
  // A negative Damage would turn the heal into a hit on allies.
  if (!std::isfinite(Damage) || Damage <= 0.0f) return;
  std::vector<platform::Ref<platform::Collider>> inside;
  for (platform::Collider* collider : platform::Physics::OverlapSphere(GetTransform().Position(), blastRadius, LayerzToHit)) {
    inside.emplace_back(collider);
  }
  for (const platform::Ref<platform::Collider>& ref : inside) {
    platform::Collider* collider = ref.Get();
    DamageGetter* dg = collider ? collider->GetComponent<DamageGetter>() : nullptr;
    if (!dg || dg->IsEnemy()) continue;
    platform::RaycastHit hit = platform::RaycastHit::AtPoint(collider->GetTransform().Position());
    hit.collider = collider;
    SendDamageValue(dg, hit, -Damage);
    if (_isAlreadyDestroyed) return;
  }
}

void SphereGrenade::Death() {
  if (_isAlreadyDestroyed) return;
  StopTask(_passes);
  VelcroGrenade::Death();
}

std::vector<platform::Collider*> SphereGrenade::GetVictims() {
  return platform::Physics::OverlapSphere(GetTransform().Position() + CollidersOffset, blastRadius, LayerzToHit);
}

float SphereGrenade::GetTotalDamage(const platform::Collider&) { return Damage; }
