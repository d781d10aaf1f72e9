/*
 * Works out how many shards an item still calls for, from its catalog price and its remaining
 * upgrade prices, and compares that with the balance.
 */
#include "rewards/ShardCurrency.h"

#include "core/PropManager.h"
#include "core/Utils.h"

#include <algorithm>
#include "rewards/PrizeManager.h"

int32_t ShardCurrency::NeedToGet() const { return PropManager::GetItemInt(ItemKey, "Price"); }

std::string ShardCurrency::GetCountString() const {
  return std::to_string(GetUserBalance()) + "/" + std::to_string(NeedToGet());
}

int32_t ShardCurrency::NeedToUpgrade() const {
  const PrizeType type = PrizeManager::GetItemType(ItemKey);
  if (type != PrizeType::GUN && type != PrizeType::ARMOR && type != PrizeType::GRENADE) return 0;
  if (PropManager::GetItemString(ItemKey, "UpgradeCurrency") != "SHARDS") return 0;
  const int level = Tools::Utils::GetWeaponLevel(ItemKey);
  int64_t sum = 0;
  const std::vector<std::string_view> prices = PropManager::GetItemLines(ItemKey, "UpgradePrices");
  // With prices 10, 20, 30, 40, level 2 sums 30 + 40 = 70; a level at or past the end of the list
  // sums nothing.
  for (size_t index = static_cast<size_t>(std::max(level, 0)); index < prices.size(); ++index) {
    // An entry std::stoi rejects adds nothing, and the later ones still count.
    try {
      sum += std::stoi(std::string(prices[index]));
    } catch (...) {
    }
  }
  return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

bool ShardCurrency::NeedMoreShards() const {
  // Widened to 64 bits because NeedToUpgrade can already return INT32_MAX.
  const int64_t need = PrizeManager::CheckWeHaveThis(PrizeManager::GetItemType(ItemKey), ItemKey)
                           ? NeedToUpgrade()
                           : int64_t{NeedToUpgrade()} + NeedToGet();
  return GetUserBalance() < need;
}
