#pragma once
// The base of everything that flies (grenades, rockets, arrows, cannonballs, mines): a pooled
// object with a rigid body, a collider and a sweep. The thrower's client owns it: it moves it
// by physics, finds its contacts through the sweep and deals its damage. Every other client
// shows a copy that the network twin (PhotonWhizzbang) moves by the owner's stream. Subclasses
// decide what a contact does. Every projectile ends by a life timer too, so that one that never
// meets its end (an ignored contact, a stuck or settled one) goes back to the pool and takes its
// twin with it.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/EventHandler.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "platform/resource/ObjectTemplate.h"
#include "platform/task/Task.h"

class DamageGetter;
class DontGoThroughThings;
class GrenadeActivation;
class GunPerk;
class PhotonWhizzbang;
namespace platform {
class Collider;
class NetworkView;
class Rigidbody;
}  // namespace platform

class Whizzbang : public platform::Component {
 public:
  static constexpr int32_t DefaultThrowPower = 6;
  // The longest a projectile lives, whatever its item data says; also its life when the
  // item gives none.
  static constexpr float MaxLifeSeconds = 30.0f;
  // A copy outlives its owner's timer by this much, so the owner's destroy normally ends it.
  static constexpr float CopyLifeGraceSeconds = 2.0f;

  // Every live projectile's Death; invoking it ends them all (the end of a warm-up).
  static inline EventHandler<> DestroyAll{EventStart::Empty};

  int32_t ThrowPower = DefaultThrowPower;
  float Damage = 0.0f;
  std::string NameWeapon;
  uint32_t LayerzToHit = 0;
  std::shared_ptr<GunPerk> MyPerk;
  platform::Ref<::PhotonWhizzbang> PhotonWhizzbang;

  // A projectile model: the resource path is also the pool's name of its copies and the text
  // other clients name it by. Only registered models are ever made for another client.
  static void RegisterTemplate(std::string path, platform::ObjectTemplate::Builder build);
  static bool IsRegisteredTemplate(std::string_view path);
  // Every registered model's path, for the battle scenes' pools.
  static const std::set<std::string, std::less<>>& RegisteredTemplates() { return _registered; }

  // The owner's launch: a pooled projectile at the pose, with its twin when online. Null
  // (logged) when the path names no projectile.
  static Whizzbang* SpawnWhizzbangOrigin(std::string_view path, const glm::vec3& position,
                                         const glm::quat& rotation);
  // A copy for another client's twin; null (logged) for a path that is no registered model.
  static Whizzbang* SpawnWhizzbangCopy(std::string_view path, ::PhotonWhizzbang& twin);

  platform::Rigidbody* Rigidbody();
  platform::Collider* Collider();
  ::DontGoThroughThings* DontGoThroughThings();
  ::GrenadeActivation* GrenadeActivation();

  // The item data's "LifeTime" of NameWeapon, read on every use.
  float Life() const;
  bool IsAlreadyDestroyed() const { return _isAlreadyDestroyed; }

  virtual void InitOrigin();
  virtual void InitCopy(::PhotonWhizzbang& twin);
  virtual void Init(bool isMine);
  virtual void SetWeapon(const std::string& nameWeapon, float damage, uint32_t layerMask);
  virtual void Crush(const platform::RaycastHit& hit);
  virtual void OnCrushActivation();
  virtual void Death();
  virtual void Hitted();
  virtual void Explosion(const glm::vec3& pos, const glm::vec3& rot);
  virtual void RefreshGrenade();

  void SetDontGoThroughThings(bool isActive);
  void SetWhizzbangOnOther(DamageGetter* dg, const platform::RaycastHit& hit);
  // -1 stands for this projectile's Damage.
  void SendDamage(DamageGetter* dg, const platform::RaycastHit& hit, float damageValue);
  // The value as it stands (a heal of 1 is -1 here, not the projectile's Damage).
  void SendDamageValue(DamageGetter* dg, const platform::RaycastHit& hit, float damage);

  // A view on this client: owned here, or not networked at all (an offline avatar).
  static bool IsOwnView(const platform::NetworkView& view);
  static void ResetForTests();

 protected:
  // The creation step; subclasses that extend it call it last.
  void Awake() override;
  void OnDestroy() override;
  // The life timer's length for this projectile (owner) or copy.
  float LifeTimerSeconds(bool isMine) const;
  // For a projectile whose end is not a matter of time; the weapon set later starts none.
  void StopLifeTimer() { StopTask(_lifeTimer); }

  bool _isAlreadyDestroyed = true;

 private:
  platform::Task LifeTimer(float seconds);

  platform::Ref<platform::Rigidbody> _rigidbody;
  platform::Ref<platform::Collider> _collider;
  platform::Ref<::DontGoThroughThings> _dontGoThroughThings;
  platform::Ref<::GrenadeActivation> _grenadeActivation;
  bool _grenadeActivationLooked = false;
  platform::TaskHandle _lifeTimer;

  static inline std::set<std::string, std::less<>> _registered;
};
