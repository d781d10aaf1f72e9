/*
 * Sets an attack modifier after a reload and starts a timer to end it.
 */
#include "combat/perks/gun/RiseReload.h"

#include <memory>

#include "rooms/PlayerAttackController.h"

void RiseReload::AfterReload() {
  PlayerAttackController::SetMod(AttackMods::GUN_PERK_RISE_RELOAD, 1.0f + Value() / 100.0f);
  SetFx(1.0f);
  std::weak_ptr<Perk> weak = weak_from_this();
  DoAfterTime([weak] {
    if (auto perk = std::static_pointer_cast<RiseReload>(weak.lock())) perk->SetFx(0.0f);
    // The modifier lives in the controller, so it is removed even if the perk is gone.
    PlayerAttackController::RemoveMod(AttackMods::GUN_PERK_RISE_RELOAD);
  });
}
