#include "server/userdata/catalog/WeaponBRItem.h"

#include "core/Utils.h"

namespace Data::Items::Weapons {

int32_t WeaponBRItem::GetDpsForShop(int32_t level, float coefShopRapid) const {
  // A larger factor lowers the result: Damage 30, Rapid 0.5 and factor 2 give 30, not 60.
  return Tools::Utils::GetDps(Damage[level], Rapid[level] * coefShopRapid);
}

}  // namespace Data::Items::Weapons
