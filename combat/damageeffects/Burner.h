#pragma once
// A burn on the own player: a share of its maximum health and armor every second, less what
// the worn armor's fire perks take off at that tick.
#include "combat/damageeffects/Effect.h"

namespace DamageEffects {

class Burner : public Effect {
 public:
  Burner(int32_t playerId, float damage, std::string weapon);

  EffectType Type() const override { return EffectType::Burner; }
  bool DoDamage() const override { return true; }
  void DoAction() override;

  static bool IsWorking(const std::string& weapon);
  // The product of (1 - value / 100) over the worn set's active fire perks; 1 with none.
  static float FireFactor();

 private:
  float _baseDamage = 0.0f;
};

}  // namespace DamageEffects
