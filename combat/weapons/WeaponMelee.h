#pragma once
// The logic of melee weapons: the hitscan fire loop with the shot replaced by a delayed
// strike. The swing starts, and TimeToDamage later the strike reaches straight ahead up to
// 1.3 times the reach; when nothing lies there it takes one target (every target for area
// weapons) inside the small sphere around the fire point. Strikes spend no ammunition.
#include "combat/weapons/WeaponCommon.h"

namespace platform {
class Collider;
}

class WeaponMelee : public WeaponCommon {
 public:
  static constexpr float ReachFactor = 1.3f;

  void UpdateAim() override;
  void Shoot() override;
  void SingleShootRoutine(bool startAnimation) override;
  platform::Ray GetRay() override;
  void SendDamage(platform::Collider& collider, const platform::RaycastHit& hit);
  // The attack multiplier's damage, times every worn DareDevil perk's melee factor.
  float ModifiedDamage() const override;

 private:
  platform::Task Strike();
  void StrikeInSphere();
};
