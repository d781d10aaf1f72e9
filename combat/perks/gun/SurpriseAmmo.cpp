/*
 * Schedules one delayed extra hit per enemy. OnDealDamage lists the target in _getters and starts
 * a timer; Land takes it off the list and deals the damage.
 */
#include "combat/perks/gun/SurpriseAmmo.h"

#include <memory>
#include <string>

#include "combat/Weapon.h"
#include "combat/damage/DamageGetter.h"
#include "combat/perks/OwnPlayer.h"
#include "core/DateManager.h"

void SurpriseAmmo::OnDealDamage(const platform::RaycastHit& hit, float damage, DamageGetter* getter) {
  Weapon* gun = MyGun();
  if (!getter || !getter->IsEnemy() || !gun) return;
  // Targets that no longer exist are dropped here, so the list doesn't grow with dead entries.
  std::erase_if(_getters, [](const platform::Ref<DamageGetter>& pending) { return !pending; });
  for (const auto& pending : _getters) {
    if (pending.Get() == getter) return;
  }
  platform::Ref<DamageGetter> target(getter);
  _getters.push_back(target);
  // Fixed at the first hit: 60 damage and a value of 50 land 30 later, whatever weapon is held by
  // then.
  const float extra = damage / 100.0f * Value();
  const std::string weaponName = gun->WeaponName();
  platform::Ref<DateManager> host = DateManager::Instance();
  if (!host) return;
  std::weak_ptr<Perk> weak = weak_from_this();
  // Everything is captured by value, since the arguments of this call are gone when the timer
  // fires.
  host->SetTimeCounter(TimeInSeconds(), [weak, target, extra, hit, weaponName] {
    if (auto perk = std::static_pointer_cast<SurpriseAmmo>(weak.lock())) perk->Land(target, extra, hit, weaponName);
  }, false);
}

void SurpriseAmmo::Land(const platform::Ref<DamageGetter>& getter, float extra, const platform::RaycastHit& hit,
                        const std::string& weaponName) {
  // Off the list before the damage, so the enemy can be marked again.
  std::erase_if(_getters, [&getter](const platform::Ref<DamageGetter>& pending) { return !pending || pending == getter; });
  if (DamageGetter* alive = getter.Get()) alive->TakeDeflectDamage(extra, OwnPlayer::RoomPlayer(), hit, weaponName);
  FireFxOnce();
}
