#pragma once
// The death presentation of an avatar or a bot: the angel rises where the body fell, and the
// model plays one of its death animations, or, for the gibbing death, hides and leaves its
// gibs. Pure presentation: nothing is sent or changes health.
#include <string>

#include "platform/object/GameObject.h"

namespace platform {
class Animator;
}

class DeadController : public platform::Component {
 public:
  static constexpr const char* DefaultDeath = "Dead";
  static constexpr const char* ExplosionDead = "ExplosionDead";
  static constexpr const char* AngelCat = "AngelCat";
  static constexpr const char* GibsPath = "Dead/ExplosionDead";
  static constexpr int DeathAnimationCount = 7;
  static constexpr float CrossFadeSeconds = 0.1f;
  // How long a pooled angel stays out before the pool takes it back.
  static constexpr double AngelSeconds = 3.0;

  // `animation` is the killing weapon's "AnimationDeath".
  void StartDeadEffect(platform::Animator* animator, const std::string& animation);
  void CreateAngel();
};
