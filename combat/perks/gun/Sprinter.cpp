/*
 * Sets a speed modifier on a kill and starts a timer to end it.
 */
#include "combat/perks/gun/Sprinter.h"

#include <memory>

#include "rooms/PlayerSpeedController.h"

void Sprinter::OnKill() {
  PlayerSpeedController::SetMod(SpeedMods::GUN_PERK_SPRINTER, 1.0f + Value() / 100.0f);
  SetFx(1.0f);
  std::weak_ptr<Perk> weak = weak_from_this();
  DoAfterTime([weak] {
    // Removed without asking for the perk, because the modifier is held outside it.
    PlayerSpeedController::RemoveMod(SpeedMods::GUN_PERK_SPRINTER);
    if (auto perk = std::static_pointer_cast<Sprinter>(weak.lock())) perk->SetFx(0.0f);
  });
}
