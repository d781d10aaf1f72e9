/*
 * A kill switches on infiniteBullets and the glow; the timer switches both off if the perk still
 * exists.
 */
#include "combat/perks/gun/ReserveAmmo.h"

#include <memory>

void ReserveAmmo::OnKill() {
  infiniteBullets = true;
  SetFx(1.0f);
  std::weak_ptr<Perk> weak = weak_from_this();
  DoAfterTime([weak] {
    if (auto perk = std::static_pointer_cast<ReserveAmmo>(weak.lock())) {
      perk->SetFx(0.0f);
      perk->infiniteBullets = false;
    }
  });
}
