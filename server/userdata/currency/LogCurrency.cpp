/*
 * Picks the message key with a plain switch; most results are numeric codes and one is a dotted
 * name, so callers should treat the key as opaque text.
 */
#include "server/userdata/currency/LogCurrency.h"

std::string LogCurrency::GetNotEnoughCurrencyKey(CurrencyType type) {
  switch (type) {
    case CurrencyType::COINS: return "0365";
    case CurrencyType::ENERGY: return "0703";
    case CurrencyType::KEY: return "0666";
    case CurrencyType::BUILD_MODULES: return "1277";
    case CurrencyType::SHARDS: return "1359";
    case CurrencyType::ROYALE_TAGS: return "1365";
    case CurrencyType::UPGRADE_POINTS: return "ui.globalmessage.upgradepointsnotenough";
    default: return "";
  }
}
