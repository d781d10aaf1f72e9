#pragma once
// The bank catalog: one record per store product or bank good, read once per run from the
// configuration's "IAPList" when purchases are initialised. The web-portal catalog lists the
// goods the portal pays for with watched ads (its "IAPList" has that form on the portal only).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/InAppStore.h"
#include "rewards/PrizeType.h"
#include "server/CurrencyType.h"
#include "shop/Price.h"

struct IAP_ItemData {
  std::string itemId;  // the product id the store knows
  Price price;         // Real (store money) unless the configuration names another currency
  int32_t reward_count = 0;
  PrizeType reward_type = PrizeType::NONE;
  bool removeAdOnBuy = false;  // true for every configured good, false for a placeholder
  int32_t reward_raw = 0;
  int32_t reward_free = 0;
  platform::InAppStore::ProductKind productType = platform::InAppStore::ProductKind::Consumable;
};

class PurchaseCatalog {
 public:
  PurchaseCatalog() = delete;

  static inline std::map<std::string, IAP_ItemData, std::less<>> Items;

  // Builds Items from "IAPList"; the first object of an id wins.
  static void Init();
  // Builds Items from a list text (the configuration's, or a test's).
  static void InitFrom(std::string_view json);
  // The entry of the id; an unknown id gets a placeholder that grants nothing (logged once).
  static const IAP_ItemData& Get(const std::string& itemId);
  static bool Contains(std::string_view itemId) { return Items.count(itemId) > 0; }
  static void ResetForTests() { Items.clear(); }
};

struct IAP_ItemData_Poki {
  std::string itemId;
  int32_t rewardCount = 0;
  int32_t defaultViews = 0;  // ads to watch per grant
  CurrencyType currencyType = CurrencyType::COINS;
  int32_t vipPoints = 0;
};

class PurchaseCatalogPoki {
 public:
  PurchaseCatalogPoki() = delete;

  static inline std::vector<IAP_ItemData_Poki> Items;

  static void Init();
  static void InitFrom(std::string_view json);
  // The first entry of the id on the web-portal build; the empty record otherwise.
  static const IAP_ItemData_Poki& Get(std::string_view itemId);
  static void ResetForTests() { Items.clear(); }

 private:
  static inline const IAP_ItemData_Poki _mockItem{};
};
