#pragma once
// One timed effect on a victim: who caused it, the damage of one tick, the weapon and how
// long it runs. The controller that carries it ticks it once a second; the kinds say what a
// tick does. Main thread only.
#include <cstdint>
#include <string>

#include "combat/EffectType.h"

namespace DamageEffects {

class Effect {
 public:
  int32_t playerId = 0;  // attacker's actor number; 0 on bots
  float damage = 0.0f;
  std::string weapon;
  float duration = 5.0f;

  Effect(int32_t playerId, float damage, std::string weapon);
  Effect(const Effect&) = delete;
  Effect& operator=(const Effect&) = delete;
  virtual ~Effect() = default;

  virtual EffectType Type() const { return EffectType::None; }
  virtual bool DoDamage() const { return false; }
  virtual void Start() {}
  virtual void Stop() {}
  virtual void DoAction() {}

  // The weapon record's "Perk", read as a 16-bit number, is `perk`.
  static bool WeaponPerkIs(const std::string& weapon, int perk);
  // The same test for a bot's effects: with the debug flag on and a forced gun perk set
  // (TestParams.ForceGunPerk above 0), the forced perk decides instead of the weapon.
  static bool BotWeaponPerkIs(const std::string& weapon, int perk);
  // The own player's whole maximum health plus whole maximum armor.
  static float WholeMaxPool();
};

}  // namespace DamageEffects
