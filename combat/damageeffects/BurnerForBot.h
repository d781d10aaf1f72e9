#pragma once
// A burn on a bot this client runs: a share of the bot's maximum health every second.
#include "combat/damageeffects/Effect.h"

class BotController;

namespace DamageEffects {

class BurnerForBot : public Effect {
 public:
  BurnerForBot(int32_t playerId, float damage, std::string weapon, BotController* bot);

  EffectType Type() const override { return EffectType::Burner; }
  bool DoDamage() const override { return true; }

  static bool IsWorking(const std::string& weapon);
};

}  // namespace DamageEffects
