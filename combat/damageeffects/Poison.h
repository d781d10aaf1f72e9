#pragma once
// Poison on the own player: a share of its maximum health and armor every second, and a
// slower walk while it runs.
#include "combat/damageeffects/Effect.h"

namespace DamageEffects {

class Poison : public Effect {
 public:
  Poison(int32_t playerId, float damage, std::string weapon);

  EffectType Type() const override { return EffectType::Poison; }
  bool DoDamage() const override { return true; }
  void Start() override;
  void Stop() override;

  static bool IsWorking(const std::string& weapon);
};

}  // namespace DamageEffects
