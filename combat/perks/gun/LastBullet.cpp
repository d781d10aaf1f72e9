/*
 * Follows the clip of the weapon in hand through ammunition events rather than polling. Arming
 * subscribes, and disarming unsubscribes and removes the attack modifier.
 */
#include "combat/perks/gun/LastBullet.h"

#include <memory>

#include "combat/Weapon.h"
#include "core/Events.h"
#include "rooms/PlayerAttackController.h"

namespace {
Listener<const std::string&> AmmoHook(LastBullet& perk) {
  std::weak_ptr<Perk> weak = perk.weak_from_this();
  return {ListenerKey::Slot(&perk, 2), [weak](const std::string& weaponName) {
            if (auto alive = std::static_pointer_cast<LastBullet>(weak.lock())) alive->OnAmmoChangedFor(weaponName);
          }};
}
}  // namespace

void LastBullet::OnArmed() {
  GunPerkWithFx::OnArmed();
  // Removing first keeps repeated arming from leaving two listeners.
  Events::onWeaponAmmoChanged -= AmmoHook(*this);
  Events::onWeaponAmmoChanged += AmmoHook(*this);
}

void LastBullet::OnDisarmed() {
  GunPerkWithFx::OnDisarmed();
  Events::onWeaponAmmoChanged -= AmmoHook(*this);
  PlayerAttackController::RemoveMod(AttackMods::GUN_PERK_LAST_BULLET);
}

void LastBullet::OnAmmoChangedFor(const std::string& weaponName) {
  Weapon* gun = MyGun();
  // The event names a weapon, and changes to others must not touch this perk's state.
  if (!gun || gun->WeaponName() != weaponName) return;
  const int clip = gun->AmmoInClip;
  if (clip == 1 && !_active) {
    SetFx(1.0f);
    _active = true;
  } else if (clip != 1 && _active) {
    SetFx(0.0f);
    _active = false;
  }
  // Glow and boost switch at different counts: as the clip goes 2, 1, 0, the glow shows at 1 and
  // the modifier is set at 0, to 1.5 for a value of 50.
  if (clip != 0) {
    PlayerAttackController::RemoveMod(AttackMods::GUN_PERK_LAST_BULLET);
  } else {
    PlayerAttackController::SetMod(AttackMods::GUN_PERK_LAST_BULLET, 1.0f + Value() / 100.0f);
  }
}
