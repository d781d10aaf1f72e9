#pragma once
// The bank's tabs and the tab each currency opens. Least form until the bank is built: the
// shortage path and the currency bar open the bank on a tab through the menu framework.
#include <cstdint>
#include <functional>

#include "server/CurrencyType.h"

class BankPanel {
 public:
  enum class Goods : int32_t {
    Coins = 0,
    Gems = 1,
    UpgradePoints = 2,
    ArmorPacks = 3,
    Blueprints = 4,
    BuildModules = 5,
    None = 6,
    RoyaleTags = 7,
    Keys = 8,
  };

  // Opens the bank menu on a tab; the interface shell installs it (a tab of None opens nothing).
  static inline std::function<void(Goods)> OpenTab;
  static void Open(Goods tab) {
    if (tab != Goods::None && OpenTab) OpenTab(tab);
  }

  // The tab of a currency; shards have none, and every kind without a tab of its own opens coins.
  static Goods GetBankElement(CurrencyType type) {
    switch (type) {
      case CurrencyType::ENERGY: return Goods::Gems;
      case CurrencyType::KEY: return Goods::Keys;
      case CurrencyType::BUILD_MODULES: return Goods::BuildModules;
      case CurrencyType::SHARDS: return Goods::None;
      case CurrencyType::ROYALE_TAGS: return Goods::RoyaleTags;
      case CurrencyType::UPGRADE_POINTS: return Goods::UpgradePoints;
      default: return Goods::Coins;
    }
  }
};
