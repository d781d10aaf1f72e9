#pragma once
// The shop's item lists, one per category, built on the first request from the game data and
// kept for the run. Every reader gets the same list and the same items (the shop writes its
// sort names and icons into them). Armor, battle-royale cosmetics and gun sets come from the
// folders that own those catalogs, through the sources their modules install.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shop/Price.h"
#include "shop/ShopController.h"
#include "shop/ShopItem.h"

class ItemLoader {
 public:
  ItemLoader() = delete;

  using ItemList = std::vector<std::shared_ptr<ShopItem>>;
  using Source = std::function<std::vector<ShopItem>()>;

  // Installed by the armor, battle-royale and gun-set owners (an empty source lists nothing).
  static inline Source ArmorSource;
  static inline Source BattleRoyalSource;
  static inline Source GunSetSource;

  // The category's cached list (built now when there is none); any other value: a warning and
  // a new empty list that is not kept.
  static std::shared_ptr<ItemList> GetItemList(ShopController::Category category);
  // The initial sort key of a gun or armor item.
  static std::string GetFormattedName(int tier, int rarity, const Price& price, const std::string& name);

  static void ResetForTests() { Data().clear(); }

 private:
  static std::map<ShopController::Category, std::shared_ptr<ItemList>>& Data();
};
