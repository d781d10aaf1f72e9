#pragma once
// One kind of in-game money: where its balance lives and how a new balance reaches the
// server. Prices, rewards, grants, the currency bar and analytics name a currency by one of
// the nine shared objects (compared by identity) and never touch the stores behind them.
// A change goes through SetUserBalance: refused without a network, capped for coins and
// energy, stored in memory, then written to the server as the whole new balance (a queued
// write, held back while the balance's part of the user data has not loaded).
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "rewards/PrizeType.h"
#include "server/CurrencyType.h"
#include "server/userdata/currency/CurrencyAnalyticsType.h"

class Currency {
 public:
  virtual ~Currency() = default;
  Currency(const Currency&) = delete;
  Currency& operator=(const Currency&) = delete;

  const std::string KeyCode;
  const CurrencyType Type;

  virtual int32_t GetUserBalance() const = 0;
  // True when the new balance was accepted.
  virtual bool SetUserBalance(int32_t balance) = 0;
  virtual CurrencyAnalyticsType GetAnalyticsType() const { return CurrencyAnalyticsType::None; }

  // The shared objects, made together on first use; they live for the whole run.
  static const std::shared_ptr<Currency>& Coins();
  static const std::shared_ptr<Currency>& Energy();
  static const std::shared_ptr<Currency>& UpgradePoints();
  static const std::shared_ptr<Currency>& Modules();
  static const std::shared_ptr<Currency>& Real();
  static const std::shared_ptr<Currency>& Free();
  static const std::shared_ptr<Currency>& Key();
  static const std::shared_ptr<Currency>& Experience();
  static const std::shared_ptr<Currency>& RoyaleTags();

  // The currency of a type; SHARDS gives a new shard currency of the item each time; FREE and
  // every unknown value give Free. The item key is read only for shards.
  static std::shared_ptr<Currency> Get(CurrencyType type, std::string_view itemKey = {});
  // The currency a reward kind pays in; every kind without one (ROYALE_TAG too) gives Free.
  static std::shared_ptr<Currency> Get(PrizeType type, std::string_view itemKey = {});
  // Coins, energy, keys, battle-royale tags and upgrade points: the balance covers the price.
  // Every other type: false.
  static bool IsEnough(int32_t price, CurrencyType type);

 protected:
  Currency(std::string keyCode, CurrencyType type) : KeyCode(std::move(keyCode)), Type(type) {}
};
