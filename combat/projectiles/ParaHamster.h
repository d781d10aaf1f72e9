#pragma once
// The story level's parachuting bomb, dropped by a drone shot down and launched in volleys by
// the boss. It climbs on a thrust that dies away, opens its parachute and glides at the own
// avatar, turning toward it. It goes off when something solid enters its trigger volume or
// when it is shot, but never in its first second and never on the boss, a drone or another
// of its kind. The blast hurts only the own player, once.
#include <glm/vec3.hpp>

#include "combat/projectiles/EvilGrenade.h"
#include "platform/physics/CollisionReceiver.h"

class SpecialDamageGetter;

namespace StoryMode {

class ParaHamster : public EvilGrenade, public platform::CollisionReceiver {
 public:
  static constexpr const char* Path = "Whizzbangs/ParaHamster";
  static constexpr float ImmortalSeconds = 1.0f;
  static constexpr float DefaultSpeed = 2000.0f;
  static constexpr float DefaultSpeedUp = 60.0f;
  static constexpr float DefaultSlowDown = 40.0f;

  float speed = DefaultSpeed;      // the glide's push toward the target, per second of step
  float speedUp = DefaultSpeedUp;  // the climb's thrust, spent at slowDown a second
  float slowDown = DefaultSlowDown;
  platform::Ref<platform::GameObject> _target;
  platform::Ref<SpecialDamageGetter> _damageGetter;
  float _speedRotate = 3.0f;
  bool _isImmortal = true;
  bool _isParashuteActive = false;

  void InitOrigin() override;
  using EvilGrenade::Hitted;
  // Its damage receiver's callback: a shot sets it off.
  void Hitted(float damage, const glm::vec3& where);
  void OnTriggerEnter(platform::Collider& other) override;

  // The shape of the model: the solid body, the trigger volume around it and the receiver
  // of shots.
  static void Build(platform::GameObject& root);

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  platform::Task Immortality();
  bool SetsOff(const platform::Collider& other);
  // Goes off unless it is still immortal or already spent.
  void Blast();

  platform::TaskHandle _immortality;
};

}  // namespace StoryMode
