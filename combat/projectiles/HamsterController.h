#pragma once
// A rolling, hopping charge: braked until it finds a target, then it turns toward it, drives
// on its wheel, hops every half second and explodes within DistanceToDitonate of it. It only
// ever switches to a closer target: live avatars online, live bots offline, and in training
// the shooting targets too. Simulated by the client that launched it, on the fixed step.
// Launched by the story boss, it hunts the local player.
#include <vector>

#include <glm/vec3.hpp>

#include "combat/projectiles/Grenade.h"
#include "platform/object/Ref.h"

namespace platform {
class Transform;
class WheelCollider;
}  // namespace platform

class HamsterController : public Grenade {
 public:
  static constexpr float MaxMotorTorque = 50.0f;
  static constexpr float IdleBrakeTorque = 100.0f;

  bool AttackMyPlayer = false;
  float DistanceToDitonate = 2.0f;
  platform::Ref<platform::WheelCollider> _wheelCollider;
  float _jumpForce = 15.0f;

  bool isPlayerExist() const { return _nearestPlayer.Get() != nullptr; }
  platform::Transform* Target() const { return _nearestPlayer.Get(); }

  void InitOrigin() override;
  void Init(bool isMine) override;
  void DoDamage() override;
  void FindPlayer();

  // Full torque up to speed 3, falling linearly to 0 at speed 4.
  static float MotorTorqueAt(float speed);
  static void SeedRandom(unsigned seed);

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  std::vector<platform::Ref<platform::Transform>> _targets;
  platform::Ref<platform::Transform> _nearestPlayer;
  glm::vec3 _lastPos{0.0f};
  float _minDistance = 20.0f;
  float _time = 0.0f;
  float _jumpTimer = -1.0f;
  bool _isMine = false;
};
