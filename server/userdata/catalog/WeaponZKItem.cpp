/*
 * Adds the shop's damage factor to the shared gun fields and applies it to damage per second.
 */
#include "server/userdata/catalog/WeaponZKItem.h"

#include "core/Utils.h"

namespace Data::Items::Weapons {

void WeaponZKItem::Read(const platform::GameDataRecord* record) {
  WeaponItem::Read(record);
  CoefShopDamage.Init(record);
}

int32_t WeaponZKItem::GetDpsForShop(int32_t level) const {
  // Damage 30, factor 2 and Rapid 0.5 give 120.
  return Tools::Utils::GetDps(Damage[level] * static_cast<float>(CoefShopDamage.Value), Rapid[level]);
}

}  // namespace Data::Items::Weapons
