/*
 * Rates a loadout by letting guns compete for a single maximum while armor pieces add up. Guns of
 * power 40 and 55, start health 100 and armor of 10 and 5 give 55 + 100 + 15 = 170.
 */
#include "shop/UserPower.h"

#include <algorithm>
#include <string>

#include "core/PropManager.h"
#include "core/Utils.h"
#include "rewards/GunSale.h"
#include "server/userdata/UserArmors.h"
#include "server/userdata/WeaponData.h"
#include "server/userdata/catalog/GameData.h"

namespace {
// A key missing from the catalog counts as 0, so it can't win the maximum.
int32_t GunPower(std::string_view key, int32_t level) {
  const auto weapon = Data::GameData::Weapons.Get(key);
  return weapon ? weapon->GetPower(level) : 0;
}
}  // namespace

int32_t UserPower::GetWeaponPower(std::string_view key, int32_t level) {
  return GunPower(key, level) + PropManager::GetUserStartHp();
}

int32_t UserPower::GetCurrentPower() {
  int32_t best = 0;
  for (const std::string& key : WeaponData::Instance().currentWeapons) {
    if (key.empty() || key == WeaponData::NONE) continue;
    best = std::max(best, GunPower(key, Tools::Utils::GetWeaponLevel(key)));
  }
  // Rented guns are rated at level 1, whatever level the player's own guns have.
  for (const auto& rent : GunSale::GetAllEquippedRents()) best = std::max(best, GunPower(rent->itemId, 1));
  int32_t result = best + PropManager::GetUserStartHp();
  // Until the hook is installed, the rating is guns and health alone; calling an empty
  // std::function would throw.
  if (!EquippedArmor) return result;
  for (const std::string& key : EquippedArmor()) {
    const auto armor = Data::GameData::Armor.Get(key);
    if (armor) result += armor->ArmorPoints[UserArmors::Instance().GetLevelByName(key)];
  }
  return result;
}
