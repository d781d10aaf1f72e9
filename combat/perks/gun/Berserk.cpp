/*
 * Polls the armor and writes the same factor to speed and attack on each update.
 */
#include "combat/perks/gun/Berserk.h"

#include "combat/perks/OwnPlayer.h"
#include "rooms/PlayerAttackController.h"
#include "rooms/PlayerSpeedController.h"

void Berserk::OnUpdate() {
  const float amount = OwnPlayer::NoArmorWorn() ? 1.0f + Value() / 100.0f : 1.0f;
  PlayerSpeedController::SetMod(SpeedMods::GUN_PERK_BERSERK, amount);
  PlayerAttackController::SetMod(AttackMods::GUN_PERK_BERSERK, amount);
  // _berserk remembers the glow, so SetFx runs only when the state flips.
  if (amount > 1.0f && !_berserk) {
    SetFx(_fxPower);
    _berserk = true;
  } else if (amount == 1.0f && _berserk) {
    SetFx(0.0f);
    _berserk = false;
  }
}
