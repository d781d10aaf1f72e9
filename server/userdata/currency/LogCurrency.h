#pragma once
// The hook through which the shop, prizes, level rewards and match rewards report every
// currency movement (signed amount, context). It records and sends nothing. Also the
// localisation key of each currency's "not enough" message.
#include <cstdint>
#include <string>

#include "rewards/CurrencyLogCategory.h"
#include "server/CurrencyType.h"
#include "server/userdata/currency/Currency.h"

class LogCurrency {
 public:
  LogCurrency() = delete;

  static void Write(int32_t, CurrencyLogCategory, const Currency&) {}
  static void Write(int32_t, CurrencyLogCategory, const Currency&, int32_t) {}

  // Empty for a currency without such a message.
  static std::string GetNotEnoughCurrencyKey(CurrencyType type);
};
