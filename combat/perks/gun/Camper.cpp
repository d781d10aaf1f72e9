/*
 * Checks scope type and movement on each update, then writes both modifier and glow, so moving off
 * takes effect at the next update.
 */
#include "combat/perks/gun/Camper.h"

#include <glm/geometric.hpp>

#include "combat/Weapon.h"
#include "combat/perks/OwnPlayer.h"
#include "combat/weapons/WeaponController.h"
#include "rooms/PlayerAttackController.h"
#include "rooms/PlayerManager_2.h"

void Camper::OnUpdate() {
  const Weapon* gun = MyGun();
  const WeaponController* controller = gun ? gun->Controller() : nullptr;
  const PlayerManager_2* avatar = OwnPlayer::Avatar();
  bool camping = controller && controller->IsSniperScope && avatar;
  if (camping) {
    const glm::vec3 move = avatar->motor.inputMoveDirection;
    // Compares the squared length, so input shorter than 0.00001 counts as standing still.
    camping = glm::dot(move, move) < 1e-10f;
  }
  PlayerAttackController::SetMod(AttackMods::GUN_PERK_CAMPER, camping ? 1.0f + Value() / 100.0f : 1.0f);
  SetFx(camping ? 1.0f : 0.0f);
}
