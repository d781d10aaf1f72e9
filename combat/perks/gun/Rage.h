#pragma once
// Each hit on the same enemy adds V % attack while the stack is below X %; a hit on another enemy,
// an obstacle hit, arming and disarming start again from 0. The glow shows the stack against X.
#include "combat/perks/GunPerkWithFx.h"
#include "platform/object/Ref.h"

class Rage : public GunPerkWithFx {
 public:
  Type type() const override { return Type::Rage; }
  void OnArmed() override;
  void OnDisarmed() override;
  void OnDealDamage(const platform::RaycastHit& hit, float damage, DamageGetter* getter) override;
  void OnHitObstacle(const platform::RaycastHit& hit) override;

 private:
  void Reset();

  platform::Ref<DamageGetter> _lastGetter;  // a target gone counts as none
  float _damagePercent = 0.0f;
};
