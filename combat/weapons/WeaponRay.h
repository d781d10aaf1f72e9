#pragma once
// The logic of beam weapons: hitscan damage, ammunition and range, framed by a spin-up
// before the first shot and a wind-down after the last, with the beam drawn as a line from
// the muzzle (the line renderer on the flash object) instead of tracers. Remote copies draw
// the beam along the shooter's head direction while the shooter's shooting flag is on.
#include <string>

#include "combat/weapons/WeaponCommon.h"

class WeaponRay : public WeaponCommon {
 public:
  bool _notMineShootAnimationTrigger = false;  // remote copy: the spin-up of this spell played

  void HandleShoot() override;
  void HandleNotMine() override;
  void Shoot() override;
  void SingleShootAnimation() override;
  void StopShootAnimation() override;
  void SpawnTrail(const glm::vec3& end, const glm::quat& rotation) override;

  void StartShoot();
  void PlayShootAnimation(const std::string& name, bool addIdle);
  void SpawnBeam();

 protected:
  void Update() override;

 private:
  void DrawBeam(const glm::vec3& direction, float length);
  float GunClipLength(const std::string& clip) const;
  bool ShootFlag() const;
};
