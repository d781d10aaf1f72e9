#pragma once
// The one payment path for in-game currency. Buy checks the balance (a shortage shows its
// message and opens the bank), takes the amount through the currency, and records the
// spending: the per-currency counter in the protected store, the spend achievements and
// tasks, the currency-change notification and the currency log. Callers grant their good only
// when Buy returns true. Main thread only; runs synchronously (the server write of the new
// balance is queued by the currency).
#include <cstdint>
#include <string>
#include <string_view>

#include "rewards/CurrencyLogCategory.h"
#include "server/CurrencyType.h"
#include "shop/Price.h"

class ShopPurchaseManager {
 public:
  ShopPurchaseManager() = delete;

  static constexpr const char* PREFS_SPEND = "SpendCount";
  static constexpr float ShortageMessageSeconds = 3.0f;

  // The price is above 0 and the balance of its currency covers it.
  static bool CanBuy(const Price& price);
  // True when the amount was paid; itemName only names the good for the caller.
  static bool Buy(const Price& price, CurrencyLogCategory context, std::string_view itemName = {});
  // The shortage message of the currency for 3 s, then the bank on the currency's tab
  // (shards have no tab: nothing opens).
  static void OpenBankWithNotification(CurrencyType currencyType);
  // The total ever paid through Buy in that currency on this device.
  static int32_t GetSpended(CurrencyType currencyType);
  static std::string SpendKey(CurrencyType currencyType);
};
