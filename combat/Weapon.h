#pragma once
// The base of every weapon logic on a weapon model: whether it is in the own avatar's hand,
// the gun's own clips and the avatar's weapon animation states, the muzzle flashes of one or
// several barrels, reloads, the weapon's ammunition (kept in Ammo under the model's name) and
// the gun perk's hooks. Kind-specific shooting lives in the derived classes. The same class
// runs on the own avatar (input, ammunition, HUD) and on remote copies (animation and effects
// only). Timed steps are tasks on this component: Disarmed stops them all.
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "combat/GunHand.h"
#include "combat/perks/GunPerk.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"

class PlayerManager_2;
class WeaponController;
class WeaponParamsHelper;
class Weapon;

// A count of this weapon in one of the Ammo tables, read and written like a plain int.
class WeaponAmmoCount {
 public:
  enum class Table { Clip, Pocket };
  WeaponAmmoCount(Weapon& owner, Table table) : owner_(owner), table_(table) {}
  WeaponAmmoCount(const WeaponAmmoCount&) = delete;
  WeaponAmmoCount& operator=(const WeaponAmmoCount&) = delete;

  operator int() const;  // NOLINT: reads as the count
  WeaponAmmoCount& operator=(int value);
  WeaponAmmoCount& operator+=(int value) { return *this = static_cast<int>(*this) + value; }
  WeaponAmmoCount& operator-=(int value) { return *this = static_cast<int>(*this) - value; }

 private:
  Weapon& owner_;
  Table table_;
};

class Weapon : public platform::Component {
 public:
  static constexpr float SCOPE_SPEED_COEF_DEFAULT = 0.5f;
  static constexpr float MeleeSpeedInBattleRoyale = 1.2f;

  Weapon() = default;
  Weapon(const Weapon&) = delete;

  bool autoAim = true;
  bool autoFire = true;
  uint32_t LayersToHit = 0;
  bool IsArmed = false;
  platform::Ref<platform::Animation> GunAnim;
  float ScopeSpeedCoef = SCOPE_SPEED_COEF_DEFAULT;
  platform::Ref<platform::Animator> charAnim;
  int CountShoots = 1;
  bool IsDesktop = true;
  int CurrentGun = 0;
  std::vector<std::string> _idleActions;
  platform::TaskHandle _idleRoutine;
  platform::Ref<platform::GameObject> _fakeFlare;
  platform::Ref<WeaponParamsHelper> _weaponParamsHelper;
  bool IsScopeEnabled = false;
  std::shared_ptr<GunPerk> _myPerk;
  int reloadCount = 0;  // reload requests, as the HUD button and the reload key give them

  // The pocket and the clip of this weapon; reading creates a 0 entry.
  WeaponAmmoCount AmmoAll{*this, WeaponAmmoCount::Table::Pocket};
  WeaponAmmoCount AmmoInClip{*this, WeaponAmmoCount::Table::Clip};

  bool IsReload() const { return isReload_; }
  bool IsShooting() const { return isShooting_; }
  PlayerManager_2* Player() const { return player_.Get(); }
  WeaponController* Controller() const { return controller_.Get(); }
  // The model's name: the weapon name, the key of its ammunition.
  std::string WeaponName() const;
  bool IsMine() const;

  virtual float ModifiedDamage() const;
  virtual GunPerk& MyPerk();
  platform::Animator* CharAnim() const;
  WeaponParamsHelper* Points();
  // The flash and fire point of barrel CurrentGun; a shot from every barrel at once (-1)
  // reads barrel 0, so tracer and sound still have a place.
  platform::GameObject* Flare();
  platform::Transform* FirePoint();
  bool IsMultipleGun();
  int Hand() const;

  static uint32_t GetDefaultLayerMask();
  void ActivateFlare(bool on);
  void UpdatePoints(int gunNumber);
  int GetCurrentGun();
  void PlayGunIdle(float delay);
  void PlayGunIdleAfterAnimation(const std::string& clip, float modifier);
  void CrossFadeIdle();
  void ReInit();
  void HitGround(const platform::RaycastHit& hit);
  void ShowBlood(const platform::RaycastHit& hit);
  // The scope toggle of the own player (slows, zooms, strengthens the aim); TurnOffScope is the
  // immediate reset of arming, disarming, reloads, camera switches and death. Local only.
  void Scope();
  void TurnOffScope();
  platform::Task TurnOnScopeRoutine();
  platform::Task TurnOffScopeRoutine();

  virtual void Init(platform::Animator* characterAnimator, WeaponController* controller, PlayerManager_2* player);
  virtual void LoadWeaponController();
  virtual void UpdateAim();
  virtual void Armed(platform::Transform* hand);
  virtual void Disarmed(platform::Transform* container, bool isMine);
  virtual void UpdateFlares(bool enable, int flare);
  virtual void ShootingStart() { isShooting_ = true; }
  virtual void ShootingEnd() { isShooting_ = false; }
  virtual void Reload();
  virtual void ShootAnimation();
  virtual void MultipleShootAnimation();
  virtual void SingleShootAnimation();
  virtual void StopShootAnimation();
  virtual void ReloadAnimation();
  virtual void SpawnTrail(const glm::vec3& end, const glm::quat& rotation);
  virtual platform::Task Reloading();

  // In an avatar's hand, own or remote (IsArmed is the own, ready weapon); the avatar reads
  // it under this name.
  struct ArmedFlag {
    const Weapon& owner;
    operator bool() const { return owner.inHand_; }  // NOLINT
  };
  ArmedFlag armed{*this};

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void SetReload(bool on) { isReload_ = on; }
  void SetShootFlag(bool on);
  // What the thrown and the common weapons do on disarming beside the base: the avatar's
  // animator back to no weapon and, for the own player, the ammo display hidden.
  void LowerOnAvatar(bool isMine);

 private:
  platform::Task PlayGunAnimation(float delay);
  platform::Task DelayedIdle();
  platform::Task RandomIdle();
  void PlayOnce(const std::string& clip);

  void ApplyScopePose(float c, float lookFov, float weaponFov);
  bool IsMeleeInBattleRoyale() const;

  platform::Ref<PlayerManager_2> player_;
  platform::Ref<WeaponController> controller_;
  platform::TaskHandle scopeIn_;
  platform::TaskHandle scopeOut_;
  bool isReload_ = false;
  bool isShooting_ = false;
  bool inHand_ = false;
};
