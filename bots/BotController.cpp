#include "bots/BotController.h"

#include <algorithm>

#include "combat/damageeffects/DamageEffectsOnBot.h"
#include "core/Events.h"

void BotController::GetDamage(float damage, const std::string& weapon) {
  if (state == BotState::DEAD) return;
  hp = std::min(hp - damage, maxHP);
  lastWeapon = weapon;
  if (auto* effects = GetComponent<DamageEffects::DamageEffectsOnBot>()) effects->CheckEffects(damage, 0, weapon);
  if (hp > 0.0f) return;
  state = BotState::DEAD;
  Events::BotDie(&VirtualPlayer_);
}
