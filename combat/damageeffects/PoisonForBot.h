#pragma once
// Poison on a bot this client runs: a share of the bot's maximum health every second and a
// slower walk while it runs.
#include "combat/damageeffects/Effect.h"
#include "platform/object/Ref.h"

class BotController;

namespace DamageEffects {

class PoisonForBot : public Effect {
 public:
  PoisonForBot(int32_t playerId, float damage, std::string weapon, BotController* bot);

  EffectType Type() const override { return EffectType::Poison; }
  bool DoDamage() const override { return true; }
  void Start() override;
  void Stop() override;

  static bool IsWorking(const std::string& weapon);

  float defaultSpeed = 0.0f;

 private:
  platform::Ref<BotController> _bot;
};

}  // namespace DamageEffects
