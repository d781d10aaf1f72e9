#pragma once
// The weapon logic of a bot, on the weapon model in its hand: while the bot holds the firing
// flag it fires one ray a shot at the eyes' current target, decides a hit by the bot's
// accuracy, and deals the damage straight to the avatar or bot it hit (twice the amount to a
// bot). A gunner spends its clip and reloads for 2 s; a melee weapon never empties. Bots always
// fight with level-1 weapon values. Nothing is sent over the network.
#include "combat/Weapon.h"
#include "platform/object/Ref.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform
class BotController;
class BotEyes;

class BotWeapon : public Weapon {
 public:
  static constexpr float ReloadSeconds = 2.0f;
  static constexpr int EndlessClip = -1;

  float BotAccuracy = 0.7f;
  float DamageCoeff = 1.0f;
  platform::Ref<BotEyes> Eyes;
  platform::Ref<BotController> MyBot;
  platform::Ref<platform::AudioSource> _audioSource;
  std::shared_ptr<const platform::AudioClip> _shootClip;
  bool _isShoot = false;
  int _ammoInClip = 0;
  // Shots fired and shots that hit, for the match's report.
  int shots = 0;
  int hits = 0;

  float ModifiedDamage() const override;
  void Init(platform::Animator* characterAnimator, WeaponController* controller, PlayerManager_2* player) override;
  void LoadWeaponController() override;
  platform::Task Reloading() override;
  // The bot's firing flag.
  void SetShooting(bool on) { on ? ShootingStart() : ShootingEnd(); }

 protected:
  void Update() override;

 private:
  platform::Task ShotSequence();
  void SingleShoot();
  void HandleHit(BotController* bot, PlayerManager_2* avatar);
  bool IsGunner() const;
};
