/*
 * Raises a global name tag flag on a kill; the timer or disarming lowers it.
 */
#include "combat/perks/gun/Hunter.h"

#include <memory>

#include "ui/NameController.h"

void Hunter::OnKill() {
  NameController::AlwaysSeeEnemies = true;
  SetFx(1.0f);
  std::weak_ptr<Perk> weak = weak_from_this();
  DoAfterTime([weak] {
    if (auto perk = std::static_pointer_cast<Hunter>(weak.lock())) perk->SetFx(0.0f);
    // Outside the check because the flag is global and must clear even if the perk is gone.
    NameController::AlwaysSeeEnemies = false;
  });
}

void Hunter::OnDisarmed() {
  GunPerkWithFx::OnDisarmed();
  NameController::AlwaysSeeEnemies = false;
}
