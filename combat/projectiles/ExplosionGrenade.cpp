/*
 * Turns the single blast of Grenade into a repeating one. Crush settles the grenade, Explosion
 * places and arms it, and DoDamage starts a coroutine that hurts the receivers its collider
 * checkers have gathered. The loose zone pieces have their own sweeps, which report to CrushLego.
 * Init clears the running flag for each launch, while RefreshGrenade puts back the piece poses
 * saved in Awake.
 */
#include "combat/projectiles/ExplosionGrenade.h"

#include <algorithm>
#include <cmath>

#include "combat/damage/CheckCollidersObjects.h"
#include "combat/damage/DamageGetter.h"
#include "combat/projectiles/DontGoThroughThings.h"
#include "combat/projectiles/PhotonWhizzbang.h"
#include "core/QuelYielders.h"
#include "platform/log/Log.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/realtime/NetworkView.h"
#include "rooms/ModeController.h"
#include "server/userdata/catalog/GameData.h"

// Awake and RefreshGrenade both choose the body here, so the pose saved and the pose restored
// belong to the same piece.
platform::Rigidbody* ExplosionGrenade::BodyOf(CheckCollidersObjects& checker) {
  if (checker.MyRigidbody) return checker.MyRigidbody.Get();
  return checker.GetComponent<platform::Rigidbody>();
}

void ExplosionGrenade::Awake() {
  for (const platform::Ref<CheckCollidersObjects>& checker : _colliderCheckers) {
    if (!checker) continue;
    platform::Rigidbody* body = BodyOf(*checker);
    if (!body) continue;
    platform::Transform& transform = body->GetTransform();
    // Local values, so the pose stays right wherever the grenade itself is thrown from.
    _triggerCollidersStats[checker.Get()] = TransformStats{transform.LocalPosition(), transform.LocalEulerAngles()};
    if (auto* sweep = body->GetComponent<::DontGoThroughThings>()) {
      platform::Ref<ExplosionGrenade> self(this);
      platform::Ref<platform::Rigidbody> piece(body);
      // Weak handles, because the sweep sits on the piece and its handler may be called after the
      // grenade or the piece is gone.
      sweep->onCollisionHit = [self, piece](const platform::RaycastHit& hit) {
        if (self && piece) self->CrushLego(hit, *piece);
      };
    }
  }
  Grenade::Awake();
}

void ExplosionGrenade::SetWeapon(const std::string& nameWeapon, float damage, uint32_t layerMask) {
  Grenade::SetWeapon(nameWeapon, damage, layerMask);
  const auto item = Data::GameData::Grenades[nameWeapon];
  const float period = item ? item->RapidDamage.Value : 0.0f;
  // A period of zero would hurt on every frame: the item must give a positive one.
  if (std::isfinite(period) && period > 0.0f) {
    _timeForDamage = period;
  } else {
    platform::Log::Warning("ExplosionGrenade: {} gives no positive RapidDamage; every {} s", nameWeapon,
                           DefaultTimeForDamage);
    _timeForDamage = DefaultTimeForDamage;
  }
}

void ExplosionGrenade::Init(bool isMine) {
  Grenade::Init(isMine);
  // A flag left true by the last flight would make DoDamage return without starting the passes.
  _isDamageRunning = false;
}

void ExplosionGrenade::Crush(const platform::RaycastHit& hit) {
  const platform::GameObject* object = hit.GetGameObject();
  if (!object) return;
  // Another player's avatar: the zone does not settle on it.
  if (const auto* view = object->GetComponent<platform::NetworkView>(); view && !IsOwnView(*view)) return;
  StickTo(hit, 0.1f);
  // Stands the zone's up axis along the surface normal: on a floor it is upright, on a wall it
  // points out of the wall. A zero normal gives no direction, so the rotation is kept.
  if (hit.normal != glm::vec3(0.0f)) GetTransform().SetRotation(platform::Quaternions::FromToRotation({0, 1, 0}, hit.normal));
  platform::Transform& transform = GetTransform();
  // The pose is read after settling, since Explosion sends it to the other clients.
  Explosion(transform.Position(), transform.EulerAngles());
  DoDamage();
}

void ExplosionGrenade::Explosion(const glm::vec3& pos, const glm::vec3& rot) {
  if (_isAlreadyDestroyed) return;
  GetTransform().SetPositionAndRotation(pos, platform::Quaternions::Euler(rot));
  OnCrushActivation();
  if (ModeController::isOnline && PhotonWhizzbang) PhotonWhizzbang->SendRPC(PhotonWhizzbang::ExplosionCall, {pos, rot});
}

void ExplosionGrenade::DoDamage() {
  // Once the passes run, further calls do nothing, including the one Grenade::Death makes, so
  // damage is not doubled by a second loop.
  if (_isAlreadyDestroyed || _isDamageRunning || !GetGameObject().ActiveInHierarchy()) return;
  _isDamageRunning = true;
  StartTask(DamagePasses());
}

platform::Task ExplosionGrenade::DamagePasses() {
  for (;;) {
    if (_isAlreadyDestroyed) co_return;
    for (const platform::Ref<CheckCollidersObjects>& checker : _colliderCheckers) {
      if (!checker) continue;
      _collidersForRemove.clear();
      // A pass may kill: the map is walked over a copy of its entries.
      const auto entries = checker->DamagedGetters;
      for (const auto& [key, entry] : entries) {
        DamageGetter* dg = entry.second.Get();
        platform::Collider* collider = entry.first.Get();
        if (!dg || !collider) continue;
        // Full damage with no falloff: with 20 damage and a period of 0.5, a receiver loses 20
        // twice a second.
        DamageVictims(*dg, *collider, Damage);
        // The receiver may have been destroyed by its own damage, so the handle is tested again.
        // The key is only noted here and erased after the walk.
        if (entry.second && entry.second->IsDead()) _collidersForRemove.push_back(key);
        // The damage just dealt can have ended this grenade, so its state is checked before the
        // next entry.
        if (_isAlreadyDestroyed || !checker) co_return;
      }
      for (const platform::Collider* gone : _collidersForRemove) checker->DamagedGetters.erase(gone);
    }
    co_await QuelYielders::WaitForSeconds(_timeForDamage);
  }
}

void ExplosionGrenade::CrushLego(const platform::RaycastHit& hit, platform::Rigidbody& body) {
  const platform::Collider* collider = hit.GetCollider();
  // Leaving the body dynamic lets the piece fly on past a character.
  if (collider && collider->GetComponent<DamageGetter>()) return;
  body.SetIsKinematic(true);
  // Lifts the piece 0.2 off the surface: a floor hit at height 3 leaves it at 3.2.
  body.GetTransform().SetPosition(hit.point + hit.normal * 0.2f);
}

void ExplosionGrenade::Death() {
  if (_isAlreadyDestroyed) return;
  // Stops the damage passes before the base class resets the pieces and ends the grenade.
  StopAllTasks();
  Grenade::Death();
}

void ExplosionGrenade::RefreshGrenade() {
  Grenade::RefreshGrenade();
  for (const platform::Ref<CheckCollidersObjects>& checker : _colliderCheckers) {
    if (!checker) continue;
    platform::Rigidbody* body = BodyOf(*checker);
    if (!body) continue;
    body->SetIsKinematic(false);
    auto stats = _triggerCollidersStats.find(checker.Get());
    if (stats == _triggerCollidersStats.end()) continue;
    body->GetTransform().SetLocalPosition(stats->second.pos);
    body->GetTransform().SetLocalEulerAngles(stats->second.rot);
  }
}
