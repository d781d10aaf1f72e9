/*
 * Compares health strictly: with a maximum of 100 and a value of 30, 29 gets the boost and 30 does
 * not.
 */
#include "combat/perks/gun/Survivor.h"

#include "core/GlobalVariables.h"
#include "rooms/PlayerAttackController.h"

void Survivor::OnUpdate() {
  const bool low = GlobalVariables::playerHealth < GlobalVariables::maxPlayerHealth * Value() / 100.0f;
  PlayerAttackController::SetMod(AttackMods::GUN_PERK_SURVIVOR, low ? 1.0f + ExtraValue() / 100.0f : 1.0f);
  SetFx(low ? 1.0f : 0.0f);
}
