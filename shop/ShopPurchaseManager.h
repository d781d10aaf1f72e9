#pragma once
// The one payment path for in-game currency. Least form until the shop is built: a payment
// checks the balance and sets the new one through the currency (which refuses offline or
// before the balance has loaded); the bank with its shortage message is recorded.
#include <string>

#include "rewards/CurrencyLogCategory.h"
#include "shop/Price.h"

class ShopPurchaseManager {
 public:
  ShopPurchaseManager() = delete;

  static bool CanBuy(const Price& price);
  // True when the price was paid.
  static bool Buy(const Price& price, CurrencyLogCategory category, const std::string& itemName);
  static void OpenBankWithNotification(CurrencyType currency);
};
