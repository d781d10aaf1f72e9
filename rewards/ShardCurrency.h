#pragma once
// The shards of one item, counted as a currency (type SHARDS), so that prices and price labels
// treat "shards of this item" like any other money. The balance is the item's count in
// ShardData; a new balance is refused without a network and otherwise reached by adding the
// difference (no item is handed over by it).
#include <cstdint>
#include <string>
#include <utility>

#include "rewards/ShardData.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/currency/Currency.h"

class ShardCurrency final : public Currency {
 public:
  explicit ShardCurrency(std::string itemKey) : Currency("", CurrencyType::SHARDS), ItemKey(std::move(itemKey)) {}

  const std::string ItemKey;

  int32_t GetUserBalance() const override { return ShardData::GetAmount(ItemKey); }
  bool SetUserBalance(int32_t balance) override {
    if (!NetworkReachability::IsReachable() || balance < 0) return false;
    return ShardData::AddAmount(ItemKey, balance - GetUserBalance(), PrizeType::NONE);
  }

  // The item's shard price ("Price").
  int32_t NeedToGet() const;
  bool CanGet() const { return GetUserBalance() >= NeedToGet(); }
  // "3/10": the balance and the price.
  std::string GetCountString() const;
  // The shards still needed for the item's remaining upgrades paid in shards (weapons, armor
  // and grenades; 0 for other kinds or upgrades paid otherwise).
  int32_t NeedToUpgrade() const;
  // Whether more shards are of use: for upgrades once the item is owned, else for it too.
  bool NeedMoreShards() const;
};
