#pragma once
// The shards of one item, counted as a currency. Least form until the shards are built: no
// balance of its own (reads 0); a change is refused without a network and otherwise recorded.
#include <cstdint>
#include <string>
#include <utility>

#include "core/ServiceCallLog.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/currency/Currency.h"

class ShardCurrency final : public Currency {
 public:
  explicit ShardCurrency(std::string itemKey) : Currency("", CurrencyType::SHARDS), ItemKey(std::move(itemKey)) {}

  const std::string ItemKey;

  int32_t GetUserBalance() const override { return 0; }
  bool SetUserBalance(int32_t balance) override {
    if (!NetworkReachability::IsReachable()) return false;
    ServiceCallLog::Record("ShardCurrency.SetUserBalance", ItemKey, balance);
    return true;
  }
};
