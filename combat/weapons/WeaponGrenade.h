#pragma once
// The logic of every weapon that releases a projectile: hand grenades, rocket launchers, bows
// and impulse guns, and the consumable grenades of the slot bar. On the own avatar it paces
// throws by the fire rate, plays the throw, releases the projectile after the model's release
// delay aimed at the point under the crosshair, and spends the clip; a consumable reports its
// use instead of showing ammunition. The projectile's flight and damage are its own business.
// On remote avatars it only replays the throw.
#include <string>

#include <glm/vec3.hpp>

#include "combat/Weapon.h"

class Whizzbang;

class WeaponGrenade : public Weapon {
 public:
  static constexpr float AimReach = 1000.0f;
  static constexpr float HandLift = 0.3f;
  static constexpr float HandSpeedFactor = 3.0f;
  static constexpr float LaunchSpeedFactor = 5.0f;
  static constexpr float BehindDegrees = 90.0f;
  static constexpr float WallBackOff = 0.01f;

  float _timeToSpawnWhizzbang = 0.0f;
  std::string _whizzbangPath;
  bool _risePower = false;
  bool _isConsumable = false;
  float _rapid = -1.0f;
  int throws = 0;  // projectiles released by this weapon

  float ModifiedDamage() const override;
  void Init(platform::Animator* characterAnimator, WeaponController* controller, PlayerManager_2* player) override;
  void LoadWeaponController() override;
  void Armed(platform::Transform* hand) override;
  void Disarmed(platform::Transform* container, bool isMine) override;
  void Reload() override;

  platform::Task StartThrow();
  // The release; answers the projectile, null when none could be made.
  Whizzbang* ThrowGrenade();

  // The throw's direction (unit length, before lift) from `start`, as the crosshair and the
  // view give it.
  glm::vec3 AimDirection(const glm::vec3& start);

  // The random source of the sniper spread; tests seed it.
  static void SeedRandom(unsigned seed);

 protected:
  void Update() override;

 private:
  void HandleMine();
  void HandleNotMine();
  bool IsHandGrenade() const;
  glm::vec3 StartPoint();
};
