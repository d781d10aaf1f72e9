#pragma once
// The logic of flamethrowers: the hitscan fire loop, ammunition and reload, but each shot
// burns what lies both in a sphere at the end of the flame and under the crosshair, and the
// visible flame is a looping emitter (the model's "Emitter") with a looping sound that runs
// while the player keeps firing. The emitter rides on the view camera while it burns.
#include "combat/weapons/WeaponCommon.h"
#include "platform/render/ParticleSystem.h"

class WeaponFlameThrower : public WeaponCommon {
 public:
  static constexpr float FlameRadius = 2.2f;
  static constexpr float CrosshairReach = 1000.0f;

  bool _isFlameThrowerActive = false;
  platform::Ref<platform::ParticleSystem> myEmitter;
  platform::Ref<platform::Transform> myEmitterTransform;
  glm::vec3 myEmitterPos{0.0f};
  glm::vec3 myEmitterRot{0.0f};

  void UpdateAim() override;
  void UpdateFlares(bool enable, int flare) override;
  void Reload() override;
  void MultipleShootAnimation() override;
  void SingleShootAnimation() override;
  void StopShootAnimation() override;
  void ReloadAnimation() override;
  void SpawnTrail(const glm::vec3&, const glm::quat&) override {}
  void DoDamage() override;

 protected:
  void Awake() override;

 private:
  void StartFlame();
  void StopSound();
  platform::Ref<platform::Transform> emitterParent_;
};
