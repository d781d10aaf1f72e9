#pragma once
// The events of the garage's menu animation: a shake of the garage camera and the two
// effects of the showcase (a laser flash, a shotgun shot).
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace platform {
class ParticleSystem;
class TweenRotation;
}  // namespace platform

class MainMenuAnimationController : public platform::Component {
 public:
  static constexpr float EXTRA_SHAKE_POWER = 2.0f;

  platform::Ref<platform::ParticleSystem> _laserFlash;
  platform::Ref<platform::ParticleSystem> _shootVFX;
  platform::Ref<platform::TweenRotation> _shaker;

  void ShakeCamera(float amount);
  void StartLaserFlash();
  void ShootShotgun();

 protected:
  void Start() override;
};
