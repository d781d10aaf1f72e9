/*
 * Holds the shared currency objects and maps currency and reward types to them. Each named
 * accessor returns a reference into one lazily built set, so repeated calls give the same object
 * and callers can compare by identity. Shards are the exception: they depend on an item key, so
 * both Get overloads build a new object for them. IsEnough goes through Get to the balance of the
 * matching kind.
 */
#include "server/userdata/currency/Currency.h"

#include "server/userdata/currency/CurrencyKinds.h"
#include "rewards/ShardCurrency.h"

namespace {

// Made together, in this order, on the first use of any.
struct Instances {
  std::shared_ptr<Currency> coins = std::make_shared<CurrencyKinds::Coins>();
  std::shared_ptr<Currency> energy = std::make_shared<CurrencyKinds::Energy>();
  std::shared_ptr<Currency> upgradePoints = std::make_shared<CurrencyKinds::UpgradePoints>();
  std::shared_ptr<Currency> modules = std::make_shared<CurrencyKinds::Modules>();
  std::shared_ptr<Currency> real = std::make_shared<CurrencyKinds::Real>();
  std::shared_ptr<Currency> free = std::make_shared<CurrencyKinds::Free>();
  std::shared_ptr<Currency> key = std::make_shared<CurrencyKinds::Key>();
  std::shared_ptr<Currency> experience = std::make_shared<CurrencyKinds::Experience>();
  std::shared_ptr<Currency> royaleTags = std::make_shared<CurrencyKinds::RoyaleTags>();
};

const Instances& All() {
  // A function-local static is built on the first call, so static initialisers in other files can
  // already use the currencies.
  static const Instances instances;
  return instances;
}

}  // namespace

const std::shared_ptr<Currency>& Currency::Coins() { return All().coins; }
const std::shared_ptr<Currency>& Currency::Energy() { return All().energy; }
const std::shared_ptr<Currency>& Currency::UpgradePoints() { return All().upgradePoints; }
const std::shared_ptr<Currency>& Currency::Modules() { return All().modules; }
const std::shared_ptr<Currency>& Currency::Real() { return All().real; }
const std::shared_ptr<Currency>& Currency::Free() { return All().free; }
const std::shared_ptr<Currency>& Currency::Key() { return All().key; }
const std::shared_ptr<Currency>& Currency::Experience() { return All().experience; }
const std::shared_ptr<Currency>& Currency::RoyaleTags() { return All().royaleTags; }

std::shared_ptr<Currency> Currency::Get(CurrencyType type, std::string_view itemKey) {
  switch (type) {
    case CurrencyType::COINS: return Coins();
    case CurrencyType::ENERGY: return Energy();
    case CurrencyType::KEY: return Key();
    case CurrencyType::EXPERIENCE: return Experience();
    case CurrencyType::REAL: return Real();
    case CurrencyType::BUILD_MODULES: return Modules();
    // Two calls with the same key give different objects, so shard currencies can't be matched by
    // pointer. The key is copied into a string, as the view may not outlive the call.
    case CurrencyType::SHARDS: return std::make_shared<ShardCurrency>(std::string(itemKey));
    case CurrencyType::ROYALE_TAGS: return RoyaleTags();
    case CurrencyType::UPGRADE_POINTS: return UpgradePoints();
    default: return Free();
  }
}

std::shared_ptr<Currency> Currency::Get(PrizeType type, std::string_view itemKey) {
  switch (type) {
    // Reward kinds use other names than currencies: GOLD pays in Coins and GEM in Energy.
    case PrizeType::GOLD: return Coins();
    case PrizeType::GEM: return Energy();
    case PrizeType::KEY: return Key();
    case PrizeType::SHARD: return std::make_shared<ShardCurrency>(std::string(itemKey));
    case PrizeType::BUILD_MODULE: return Modules();
    case PrizeType::UPGRADE_POINTS: return UpgradePoints();
    default: return Free();
  }
}

bool Currency::IsEnough(int32_t price, CurrencyType type) {
  switch (type) {
    case CurrencyType::COINS:
    case CurrencyType::ENERGY:
    case CurrencyType::KEY:
    case CurrencyType::ROYALE_TAGS:
    case CurrencyType::UPGRADE_POINTS:
      // A balance equal to the price is enough: 100 covers 100 but not 101. No item key is needed,
      // since shards never reach this line.
      return Get(type)->GetUserBalance() >= price;
    // Experience, modules and shards give false whatever their balance; Real and Free also end
    // here, so their balance getter, which logs an error, isn't called.
    default:
      return false;
  }
}
