/*
 * Moves bullets from pocket to clip on a kill, keeping their sum unchanged.
 */
#include "combat/perks/gun/SmartReload.h"

#include <algorithm>

#include "combat/Ammo.h"
#include "combat/Weapon.h"
#include "combat/weapons/WeaponController.h"

void SmartReload::OnKill() {
  Weapon* gun = MyGun();
  const WeaponController* controller = gun ? gun->Controller() : nullptr;
  if (!controller) return;
  const int pocket = gun->AmmoAll;
  // Size 30, clip 12 and pocket 10 move 10, not 18. The inner max keeps the clamp's upper bound
  // from falling below 0.
  const int need = std::clamp(controller->ClipSize - static_cast<int>(gun->AmmoInClip), 0, std::max(pocket, 0));
  gun->AmmoAll = pocket - need;
  gun->AmmoInClip += need;
  FireFxOnce();
  Ammo::UpdateAmmoDisplay();
}
