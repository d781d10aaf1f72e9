/*
 * Runs a projectile from the pool, through flight, and back to the pool. A spawn takes the pooled
 * object, links it with its network twin and calls Init, which starts the life timer and clears
 * _isAlreadyDestroyed; Death sets that flag again, returns the object and lets go of the twin. The
 * flag therefore tells a flying projectile from a pooled one, and it makes a repeated Death
 * harmless. Objects are reused, so Init has to restore whatever an earlier flight changed in the
 * body, collider and sweep. Contacts, damage and hits go out through the twin when online.
 */
#include "combat/projectiles/Whizzbang.h"

#include <algorithm>
#include <cmath>

#include "combat/damage/DamageGetter.h"
#include "combat/perks/GunPerk.h"
#include "combat/projectiles/DontGoThroughThings.h"
#include "combat/projectiles/GrenadeActivation.h"
#include "combat/projectiles/PhotonWhizzbang.h"
#include "core/loading/LevelLoader.h"
#include "core/ObjectPool.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/object/LayerMask.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/realtime/NetworkView.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/SharedRealtime.h"
#include "platform/resource/Resources.h"
#include "rooms/ModeController.h"

namespace {

// Used by Awake only when the model has set no mask of its own; SetWeapon replaces it with the
// weapon's.
uint32_t DefaultLayers() {
  return platform::LayerMask::GetMask({"Default", "Bot", "Player", "LocalPlayer", "IgnoreDetailGenerator", "Terrain"});
}

}  // namespace

void Whizzbang::RegisterTemplate(std::string path, platform::ObjectTemplate::Builder build) {
  // The set takes its copy first, because the next line moves the path away. Registering a path
  // again leaves the set as it was.
  _registered.insert(path);
  platform::Resources::RegisterTemplate(std::move(path), std::move(build));
}

bool Whizzbang::IsRegisteredTemplate(std::string_view path) { return _registered.find(path) != _registered.end(); }

void Whizzbang::ResetForTests() {
  _registered.clear();
  DestroyAll.Reset();
}

bool Whizzbang::IsOwnView(const platform::NetworkView& view) { return view.ViewId() == 0 || view.IsMine(); }

// ---- spawning ----

namespace {

// A pooled projectile of that path at the pose; null (logged, the object returned) when the
// model carries no projectile.
Whizzbang* TakeFromPool(std::string_view path, const glm::vec3& position, const glm::quat& rotation) {
  platform::GameObject* object = ObjectPool::GetObjectFromPool(path, position, rotation, 0.0);
  if (!object) return nullptr;
  auto* whizzbang = object->GetComponent<Whizzbang>();
  if (!whizzbang) {
    platform::Log::Error("Whizzbang: {} is not a projectile", path);
    ObjectPool::PushBackObject(object);
  }
  return whizzbang;
}

}  // namespace

Whizzbang* Whizzbang::SpawnWhizzbangOrigin(std::string_view path, const glm::vec3& position,
                                           const glm::quat& rotation) {
  Whizzbang* whizzbang = TakeFromPool(path, position, rotation);
  if (!whizzbang) return nullptr;
  if (ModeController::isOnline) {
    platform::GameObject* carrier =
        platform::SharedRealtime().Instantiate(::PhotonWhizzbang::ResourcePath, position, rotation, 0);
    ::PhotonWhizzbang* twin = carrier ? carrier->GetComponent<::PhotonWhizzbang>() : nullptr;
    if (twin) {
      whizzbang->PhotonWhizzbang = twin;
      // The two are linked in both directions before InitOrigin, whose timer and subclass steps
      // may already use the twin.
      twin->Init(*whizzbang);
    } else {
      // Online, SendDamageValue returns at once for a projectile with no twin, so this one flies
      // but deals no damage.
      platform::Log::Error("Whizzbang: no network twin for {}; it flies without one", path);
    }
  }
  whizzbang->InitOrigin();
  return whizzbang;
}

Whizzbang* Whizzbang::SpawnWhizzbangCopy(std::string_view path, ::PhotonWhizzbang& twin) {
  // The name comes from another client: only a registered model, never any resource.
  if (!IsRegisteredTemplate(path)) {
    platform::Log::Warning("Whizzbang: a copy of unknown model '{}' refused", path);
    return nullptr;
  }
  platform::Transform& pose = twin.GetTransform();
  Whizzbang* whizzbang = TakeFromPool(path, pose.Position(), pose.Rotation());
  if (!whizzbang) return nullptr;
  twin.Init(*whizzbang);
  // InitCopy stores the twin in the projectile; the call above gave the twin its projectile.
  whizzbang->InitCopy(twin);
  return whizzbang;
}

// ---- parts ----

platform::Rigidbody* Whizzbang::Rigidbody() {
  // Looked up on first use and again whenever the reference is empty, so a model without a body
  // gives null each time.
  if (!_rigidbody) _rigidbody = GetComponent<platform::Rigidbody>();
  return _rigidbody.Get();
}

platform::Collider* Whizzbang::Collider() {
  if (!_collider) _collider = GetComponent<platform::Collider>();
  return _collider.Get();
}

::DontGoThroughThings* Whizzbang::DontGoThroughThings() {
  if (!_dontGoThroughThings) _dontGoThroughThings = GetComponent<::DontGoThroughThings>();
  return _dontGoThroughThings.Get();
}

::GrenadeActivation* Whizzbang::GrenadeActivation() {
  // May be absent: looked up once.
  if (!_grenadeActivationLooked) {
    _grenadeActivation = GetComponent<::GrenadeActivation>();
    _grenadeActivationLooked = true;
  }
  return _grenadeActivation.Get();
}

float Whizzbang::Life() const {
  // Zero makes LifeTimerSeconds fall back to MaxLifeSeconds.
  if (NameWeapon.empty()) return 0.0f;
  return PropManager::GetItemFloat(NameWeapon, "LifeTime");
}

// ---- life cycle ----

void Whizzbang::Awake() {
  // Counts as dead until Init runs, so a level change or DestroyAll does nothing to an object that
  // has not been launched.
  _isAlreadyDestroyed = true;
  if (LayerzToHit == 0) LayerzToHit = DefaultLayers();
  // The listeners stay while the object waits in the pool and go in OnDestroy; Death returns early
  // for a pooled one.
  LevelLoader::onLevelChanging.Add(EventHandler<>::ListenerType(this, &Whizzbang::Death));
  DestroyAll.Add(EventHandler<>::ListenerType(this, &Whizzbang::Death));
}

void Whizzbang::OnDestroy() {
  LevelLoader::onLevelChanging.Remove(EventHandler<>::ListenerType(this, &Whizzbang::Death));
  DestroyAll.Remove(EventHandler<>::ListenerType(this, &Whizzbang::Death));
  if (::PhotonWhizzbang* twin = PhotonWhizzbang.Get()) {
    // The twin is released only if it still carries this projectile, not another one.
    if (twin->Projectile() == this) twin->Release();
  }
}

void Whizzbang::InitOrigin() { Init(true); }

void Whizzbang::InitCopy(::PhotonWhizzbang& twin) {
  PhotonWhizzbang = &twin;
  Init(false);
}

void Whizzbang::Init(bool isMine) {
  // The owner's body is moved by physics; a copy's is kinematic, with collider and sweep off,
  // because it follows the twin and must find no contacts of its own.
  if (platform::Rigidbody* body = Rigidbody()) body->SetIsKinematic(!isMine);
  if (platform::Collider* collider = Collider()) collider->SetEnabled(isMine);
  if (::DontGoThroughThings* sweep = DontGoThroughThings()) sweep->SetEnabled(isMine);
  _isAlreadyDestroyed = false;
  // A timer left from an earlier start would end the new flight too soon.
  StopTask(_lifeTimer);
  _lifeTimer = StartTask(LifeTimer(LifeTimerSeconds(isMine)));
}

float Whizzbang::LifeTimerSeconds(bool isMine) const {
  const float life = Life();
  // A LifeTime of 5 gives the owner 5 s and a copy 7 s; 60 is cut to 30 and 32; zero, a negative
  // or a non-finite value also gives 30 and 32.
  const float own = std::isfinite(life) && life > 0.0f ? std::min(life, MaxLifeSeconds) : MaxLifeSeconds;
  return isMine ? own : own + CopyLifeGraceSeconds;
}

platform::Task Whizzbang::LifeTimer(float seconds) {
  co_await platform::WaitForSeconds(seconds);
  if (!_isAlreadyDestroyed) Death();
}

void Whizzbang::SetWeapon(const std::string& nameWeapon, float damage, uint32_t layerMask) {
  NameWeapon = nameWeapon;
  Damage = damage;
  LayerzToHit = layerMask;
  // The life follows the weapon: the timer started at launch is set again from it.
  if (!_isAlreadyDestroyed && _lifeTimer) {
    // Restarted, not shortened: the full life counts from this call. A projectile whose timer was
    // stopped on purpose does not get here.
    StopTask(_lifeTimer);
    // With no twin the projectile counts as the owner's and gets no copy grace.
    const bool mine = !PhotonWhizzbang || PhotonWhizzbang->IsMine();
    _lifeTimer = StartTask(LifeTimer(LifeTimerSeconds(mine)));
  }
}

void Whizzbang::Crush(const platform::RaycastHit& hit) {
  if (MyPerk) MyPerk->OnHitObstacle(hit);
}

void Whizzbang::OnCrushActivation() {
  // Arms it on this client first; the call below passes the event on through the twin.
  if (::GrenadeActivation* activation = GrenadeActivation()) activation->OnCrushGrenade();
  if (ModeController::isOnline && PhotonWhizzbang) PhotonWhizzbang->SendRPC(::PhotonWhizzbang::OnChashGrenadeCall);
}

void Whizzbang::Death() {
  if (_isAlreadyDestroyed) return;
  // Set before the calls below, so that a Death they bring about returns at once.
  _isAlreadyDestroyed = true;
  StopTask(_lifeTimer);
  if (GetGameObject().ActiveInHierarchy()) ObjectPool::PushBackObject(&GetGameObject());
  ::PhotonWhizzbang* twin = PhotonWhizzbang.Get();
  // The member is cleared before the pooled object can fly again, so the twin is kept in a local
  // for the steps below.
  PhotonWhizzbang.Reset();
  if (!twin) return;
  // The pooled object is reused by the next launch: the twin lets go of it first.
  if (twin->Projectile() == this) twin->Release();
  // Only the owner ends the twin; a copy that runs out of time just lets go of it.
  if (ModeController::isOnline && twin->IsMine()) twin->Death();
}

void Whizzbang::Hitted() {
  // Online the hit is passed to the twin as a forced death and nothing ends here; offline, or with
  // no twin, Death runs directly.
  if (ModeController::isOnline && PhotonWhizzbang) {
    PhotonWhizzbang->SendForceRPC(::PhotonWhizzbang::ForceDeathCall);
    return;
  }
  Death();
}

// Does nothing by default; kinds that explode override it.
void Whizzbang::Explosion(const glm::vec3&, const glm::vec3&) {}

void Whizzbang::RefreshGrenade() {
  if (::GrenadeActivation* activation = GrenadeActivation()) activation->RefreshGrenade();
}

// ---- contacts and damage ----

void Whizzbang::SetDontGoThroughThings(bool isActive) {
  if (::DontGoThroughThings* sweep = DontGoThroughThings()) sweep->SetEnabled(isActive);
}

void Whizzbang::SetWhizzbangOnOther(DamageGetter* dg, const platform::RaycastHit& hit) {
  if (!ModeController::isOnline) return;
  platform::RealtimeArgs args;
  platform::Transform& transform = GetTransform();
  // On a player the local pose goes out with the names of the avatar's root and the part hit, so
  // the caller must have attached the projectile already. Elsewhere, or with a null dg, the world
  // pose goes out with empty names.
  if (dg && dg->GetTypeDamage() == TypeDamage::Player) {
    platform::GameObject* part = hit.GetGameObject();
    args = {transform.LocalPosition(), transform.LocalEulerAngles(), transform.Root().GetGameObject().Name(),
            part ? part->Name() : std::string()};
  } else {
    if (MyPerk) MyPerk->OnHitObstacle(hit);
    args = {transform.Position(), transform.EulerAngles(), std::string(), std::string()};
  }
  if (PhotonWhizzbang) PhotonWhizzbang->SendRPC(::PhotonWhizzbang::SetWhizzbangOnOtherCall, std::move(args));
}

void Whizzbang::SendDamage(DamageGetter* dg, const platform::RaycastHit& hit, float damageValue) {
  // Exactly -1 is the marker: with a Damage of 20, passing -1 sends 20 while -3 sends -3. That is
  // why SphereGrenade heals through SendDamageValue.
  SendDamageValue(dg, hit, damageValue == -1.0f ? Damage : damageValue);
}

void Whizzbang::SendDamageValue(DamageGetter* dg, const platform::RaycastHit& hit, float damage) {
  // Copies never deal damage: only the owner's projectile, through its own twin.
  if (ModeController::isOnline && (!PhotonWhizzbang || !PhotonWhizzbang->IsMine())) return;
  if (!dg) return;
  // The perk is told before the damage is applied, and only for a hit that has a receiver.
  if (MyPerk) MyPerk->OnDealDamage(hit, damage, dg);
  // The killer is the player of the client that owns the twin (the shared client's offline).
  std::shared_ptr<platform::RealtimeClient> client =
      PhotonWhizzbang && PhotonWhizzbang->View() ? PhotonWhizzbang->View()->Client() : nullptr;
  const platform::PlayerPtr killer = client ? client->LocalPlayer() : platform::SharedRealtime().LocalPlayer();
  dg->TakeDeflectDamage(damage, killer, hit, NameWeapon);
}
