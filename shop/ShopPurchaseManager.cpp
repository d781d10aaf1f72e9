/*
 * Takes a payment in a fixed order: affordability check, balance write, spend counter, task
 * progress, then notification and log. Everything after the balance write depends on its success,
 * so a refused payment leaves no spending on record. Buy and GetSpended share one stored counter
 * per currency through SpendKey.
 */
#include "shop/ShopPurchaseManager.h"

#include <limits>
#include <memory>
#include <vector>

#include "core/EnumNames.h"
#include "core/Events.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "server/userdata/currency/LogCurrency.h"
#include "shop/BankPanel.h"
#include "tasks/AchievementController.h"
#include "tasks/SoftTaskController.h"

// A balance equal to the price is enough: 50 covers 50. The null test must precede the balance
// read.
bool ShopPurchaseManager::CanBuy(const Price& price) {
  return price.Value > 0 && price.Currency && price.Currency->GetUserBalance() >= price.Value;
}

bool ShopPurchaseManager::Buy(const Price& price, CurrencyLogCategory context, std::string_view itemName) {
  // Passing this check also guarantees a non-null Currency, which the code below dereferences.
  if (!CanBuy(price)) {
    OpenBankWithNotification(price.Type());
    return false;
  }
  const std::shared_ptr<Currency>& currency = price.Currency;
  const int32_t balance = currency->GetUserBalance();
  // A refused write returns false without opening the bank, since the balance was sufficient.
  if (!currency->SetUserBalance(balance - price.Value)) {
    platform::Log::Info("ShopPurchaseManager: the {} balance refused the payment for {}",
                        EnumNames<CurrencyType>::Name(currency->Type), itemName);
    return false;
  }
  // The sum is 64-bit so that it can't overflow before the clamp: 2147483600 + 100 is stored as
  // 2147483647.
  const int64_t spent = static_cast<int64_t>(GetSpended(currency->Type)) + price.Value;
  platform::Storage::Protected().SetInt(
      SpendKey(currency->Type), static_cast<int32_t>(std::min<int64_t>(spent, std::numeric_limits<int32_t>::max())));
  // Compares wallet objects, not types; a currency matching none of these three advances no task.
  if (currency == Currency::Coins()) {
    AchievementController::IncSpendCoinsCounter(price.Value);
    SoftTaskController::ProgressTask(SoftTask::Type::SpendCoins, price.Value);
  } else if (currency == Currency::Energy()) {
    SoftTaskController::ProgressTask(SoftTask::Type::SpendGems, price.Value);
  } else if (currency == Currency::Key()) {
    SoftTaskController::ProgressTask(SoftTask::Type::SpendKeys, price.Value);
  }
  Events::ChangeCurrencyEvent(Price::InvertPrice(price));
  LogCurrency::Write(-price.Value, context, *currency);
  return true;
}

void ShopPurchaseManager::OpenBankWithNotification(CurrencyType currencyType) {
  PropManager::SendGlobalMessage(platform::Localization::Get(LogCurrency::GetNotEnoughCurrencyKey(currencyType)),
                                 ShortageMessageSeconds);
  const BankPanel::Goods tab = BankPanel::GetBankElement(currencyType);
  // The shortage message has already been sent by this point, so a currency without a tab still
  // gets it.
  if (tab == BankPanel::Goods::None) return;
  BankPanel::Open(tab);
}

int32_t ShopPurchaseManager::GetSpended(CurrencyType currencyType) {
  return platform::Storage::Protected().GetInt(SpendKey(currencyType), 0);
}

std::string ShopPurchaseManager::SpendKey(CurrencyType currencyType) {
  return std::string(EnumNames<CurrencyType>::Name(currencyType)) + PREFS_SPEND;
}
