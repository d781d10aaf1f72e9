/*
 * Writes its scope coefficient to the weapon on arming and puts the default back on disarming;
 * updates drive only the glow.
 */
#include "combat/perks/gun/Trickster.h"

#include "combat/Weapon.h"

void Trickster::OnArmed() {
  GunPerkWithFx::OnArmed();
  if (Weapon* gun = MyGun()) gun->ScopeSpeedCoef = 1.0f - Value() / 100.0f;
}

void Trickster::OnDisarmed() {
  GunPerkWithFx::OnDisarmed();
  if (Weapon* gun = MyGun()) gun->ScopeSpeedCoef = Weapon::SCOPE_SPEED_COEF_DEFAULT;
}

void Trickster::OnUpdate() {
  const Weapon* gun = MyGun();
  SetFx(gun && gun->IsScopeEnabled ? 1.0f : 0.0f);
}
