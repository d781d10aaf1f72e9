/*
 * Looks up a catalog item's upgrade price and rank by its key; kinds other than guns and armor are
 * priced as level 1.
 */
#include "shop/ShopItem.h"

#include "core/PropManager.h"
#include "server/userdata/UserArmors.h"
#include "server/userdata/UserWeapons.h"

Price ShopItem::GetUpgradePrice() const {
  int32_t level = 1;
  if (Type == PrizeType::GUN) {
    level = UserWeapons::Instance().GetLevelByName(ItemId);
  } else if (Type == PrizeType::ARMOR) {
    level = UserArmors::Instance().GetLevelByName(ItemId);
  }
  return Price::GetUpgradePrice(ItemId, level);
}

int ShopItem::GameDataRank() const { return PropManager::GetItemInt(ItemId, "Rank"); }
