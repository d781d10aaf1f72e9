/*
 * Tops up reserve ammunition on a kill, if a weapon is in hand.
 */
#include "combat/perks/armor/Kleptoman.h"

#include <algorithm>

#include "combat/Ammo.h"
#include "combat/Weapon.h"
#include "combat/perks/OwnPlayer.h"
#include "platform/data/Rounding.h"

void Kleptoman::OnKill() {
  Weapon* gun = OwnPlayer::WeaponInHand();
  if (!gun) return;
  const int max = Ammo::AmmoMax(gun->WeaponName());
  // 15 % of 30 is 4.5, rounded to 4; with 28 held, the cap then leaves 30.
  const int gain = platform::Rounding::RoundToInt(static_cast<double>(GetValue()) * max / 100.0);
  gun->AmmoAll = std::min(static_cast<int>(gun->AmmoAll) + gain, max);
  Ammo::UpdateAmmoDisplay();
}
