#pragma once
// Heals GV % of the maximum health each second, from T + 0.5 s after the last damage taken,
// until health is full. The timers survive re-arming; only damage resets them.
#include "combat/ArmorPerk.h"

class Regeneration : public ArmorPerk {
 public:
  Type type() const override { return Type::Regeneration; }
  void OnUpdate() override;
  void OnGetDamage(float damage) override;

 private:
  float _timerDamage = 0.0f;
  float _timerHeal = 0.0f;
};
