/*
 * Listens to ammunition changes while armed and sometimes puts a bullet back in the clip.
 */
#include "combat/perks/gun/SaveBullet.h"

#include <memory>

#include "combat/Ammo.h"
#include "combat/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "core/Events.h"

namespace {
Listener<const std::string&> AmmoHook(SaveBullet& perk) {
  std::weak_ptr<Perk> weak = perk.weak_from_this();
  return {ListenerKey::Slot(&perk, 2), [weak](const std::string& weaponName) {
            if (auto alive = std::static_pointer_cast<SaveBullet>(weak.lock())) alive->OnAmmoChangedFor(weaponName);
          }};
}
}  // namespace

void SaveBullet::OnArmed() {
  GunPerkWithFx::OnArmed();
  // Unsubscribing first keeps repeated arming from doubling the listener, which would give two
  // draws per change.
  Events::onWeaponAmmoChanged -= AmmoHook(*this);
  Events::onWeaponAmmoChanged += AmmoHook(*this);
}

void SaveBullet::OnDisarmed() {
  GunPerkWithFx::OnDisarmed();
  Events::onWeaponAmmoChanged -= AmmoHook(*this);
}

void SaveBullet::OnAmmoChangedFor(const std::string& weaponName) {
  Weapon* gun = MyGun();
  const WeaponController* controller = gun ? gun->Controller() : nullptr;
  if (!controller || gun->WeaponName() != weaponName) return;
  const float draw = Random01();
  // With a value of 20, a draw up to 0.2 gives a bullet; a clip of 30 out of 30 gets none, so the
  // count can't pass ClipSize.
  if (static_cast<int>(gun->AmmoInClip) >= controller->ClipSize || draw > Value() / 100.0f) return;
  FireFxOnce();
  ++Ammo::clipCounts()[weaponName];
  // The count was written directly, so the display is refreshed here.
  Ammo::UpdateAmmoDisplay();
}
