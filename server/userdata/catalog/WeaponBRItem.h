#pragma once
#include <cstdint>

#include "server/userdata/catalog/WeaponItem.h"

namespace Data::Items::Weapons {

// A battle-royale gun ("BR_Guns").
class WeaponBRItem : public WeaponItem {
 public:
  // GetDps with the interval between shots multiplied by coefShopRapid.
  int32_t GetDpsForShop(int32_t level, float coefShopRapid) const;
};

}  // namespace Data::Items::Weapons
