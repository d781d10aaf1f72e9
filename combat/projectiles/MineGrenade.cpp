/*
 * Decides what sets a thrown mine off and what it hurts, on top of the sticking behaviour of its
 * base class. InitOrigin arms the trigger on the owner's mine, and InitCopy disarms it on a copy.
 * RefreshGrenade and OnCrushActivation switch the layer, so ordinary raycasts pass through the
 * mine until it is activated.
 */
#include "combat/projectiles/MineGrenade.h"

#include <glm/geometric.hpp>

#include "combat/damage/CheckCollidersObjects.h"
#include "combat/projectiles/PhotonWhizzbang.h"
#include "combat/damage/DamageGetter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr int kDefaultLayer = 0;
}  // namespace

void MineGrenade::InitOrigin() {
  Init(true);
  if (CheckCollidersObjects* checker = ColliderChecker.Get()) {
    // Characters only: a building part or a projectile (this mine's own receiver too) reads
    // as an enemy offline and would set the mine off where it lies.
    checker->OnDamageGetterAdded = [this](DamageGetter* dg) {
      if (dg && dg->GetTypeDamage() != TypeDamage::Block && dg->IsEnemy()) Death();
    };
  }
}

void MineGrenade::InitCopy(::PhotonWhizzbang& twin) {
  PhotonWhizzbang = &twin;
  Init(false);
  if (platform::Collider* collider = Collider()) collider->SetEnabled(true);  // a copy can be shot
  // An object that went through InitOrigin before would otherwise keep its handler and go off by
  // itself as a copy.
  if (CheckCollidersObjects* checker = ColliderChecker.Get()) checker->OnDamageGetterAdded = nullptr;
}

void MineGrenade::Crush(const platform::RaycastHit& hit) {
  if (_isAlreadyDestroyed) return;
  platform::Collider* collider = hit.GetCollider();
  DamageGetter* dg = collider ? collider->GetComponent<DamageGetter>() : nullptr;
  if (dg && dg->GetTypeDamage() != TypeDamage::Block) {
    if (dg->IsEnemy()) {
      Death();
      return;
    }
    // Reflection keeps the speed and BounceFactor halves it: (0, -10, 0) against a normal of (0,
    // 1, 0) leaves as (0, 5, 0).
    if (platform::Rigidbody* body = Rigidbody()) body->SetVelocity(glm::reflect(body->Velocity(), hit.normal) * BounceFactor);
    SetDontGoThroughThings(true);
    return;
  }
  // Reached with no damage receiver or with a Block one: here the mine sticks.
  VelcroGrenade::Crush(hit);
  if (platform::Collider* own = Collider()) own->SetEnabled(true);
}

void MineGrenade::OnCrushActivation() {
  GetGameObject().SetLayer(kDefaultLayer);
  VelcroGrenade::OnCrushActivation();
}

void MineGrenade::RefreshGrenade() {
  GetGameObject().SetLayer(platform::Physics::kIgnoreRaycastLayer);
  VelcroGrenade::RefreshGrenade();
}

float MineGrenade::GetTotalDamage(const platform::Collider&) { return Damage; }

void MineGrenade::DamageVictims(DamageGetter& dg, const platform::Collider& collider, float totalDamage) {
  // A mine's blast sets off no other projectile.
  if (dg.GetComponentInParent<Whizzbang>(true)) return;
  Grenade::DamageVictims(dg, collider, totalDamage);
}
