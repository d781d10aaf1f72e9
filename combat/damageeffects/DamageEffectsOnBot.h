#pragma once
// The damage-over-time effects on a bot, run on the client that runs the bot: started by the
// bot's intake (attacker 0), each tick goes through the bot's receiver for the own player.
#include "combat/DamageEffectsController.h"

class BotController;
class DamageGetter;

namespace DamageEffects {

class DamageEffectsOnBot : public DamageEffectsController {
 public:
  void CheckEffects(float Damage, int PlayerId, const std::string& Weapon) override;
  void DoDamage(Effect& effect) override;

 protected:
  void Awake() override;
  void OnDestroy() override {}

 private:
  void Resolve();
  platform::Ref<DamageGetter> _damageGetter;
  platform::Ref<BotController> _bot;
};

}  // namespace DamageEffects
