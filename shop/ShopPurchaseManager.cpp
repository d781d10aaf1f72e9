#include "shop/ShopPurchaseManager.h"

#include "core/ServiceCallLog.h"
#include "server/userdata/currency/Currency.h"

bool ShopPurchaseManager::CanBuy(const Price& price) {
  return price.Value >= 0 && Currency::Get(price.Currency)->GetUserBalance() >= price.Value;
}

bool ShopPurchaseManager::Buy(const Price& price, CurrencyLogCategory category, const std::string& itemName) {
  (void)category;
  (void)itemName;
  ServiceCallLog::Record("ShopPurchaseManager.Buy");
  if (!CanBuy(price)) return false;
  const std::shared_ptr<Currency>& currency = Currency::Get(price.Currency);
  return currency->SetUserBalance(currency->GetUserBalance() - price.Value);
}

void ShopPurchaseManager::OpenBankWithNotification(CurrencyType currency) {
  (void)currency;
  ServiceCallLog::Record("ShopPurchaseManager.OpenBankWithNotification");
}
