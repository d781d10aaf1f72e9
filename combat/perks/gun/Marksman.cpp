/*
 * Polls the scope; without one the modifier is set to a neutral 1 rather than removed.
 */
#include "combat/perks/gun/Marksman.h"

#include "combat/Weapon.h"
#include "rooms/PlayerAttackController.h"

void Marksman::OnUpdate() {
  const Weapon* gun = MyGun();
  const bool scoped = gun && gun->IsScopeEnabled;
  PlayerAttackController::SetMod(AttackMods::GUN_PERK_MARKSMAN, scoped ? 1.0f + Value() / 100.0f : 1.0f);
  SetFx(scoped ? 1.0f : 0.0f);
}
