/*
 * Creates prices from item fields, plain amounts and upgrade tables. The factories end in the
 * overload taking a shared currency, which keeps the full amount beside the discounted one;
 * INVALID is built directly and marks an upgrade level without a price.
 */
#include "shop/Price.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/ItemLines.h"
#include "core/PropManager.h"
#include "core/extensions/BrelkinExtensions.h"
#include "platform/data/NumberText.h"

namespace {

// Converting an out-of-range double to int32_t is undefined behaviour, so both ends saturate and
// NaN becomes 0 before the cast.
int32_t ClampToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// A "Currency"-like field: a CurrencyType name, case ignored; missing or unknown is coins.
std::shared_ptr<Currency> CurrencyOfField(std::string_view itemKey, std::string_view field) {
  const CurrencyType type = BrelkinExtensions::ToEnum<CurrencyType>(PropManager::GetItemText(itemKey, field));
  return Currency::Get(type, itemKey);
}

}  // namespace

const Price& Price::INVALID() {
  static const Price invalid(InvalidValue, ::Currency::Free());
  return invalid;
}

Price Price::GetPrice(std::string_view prefabName) {
  return GetPrice(PropManager::GetItemInt(prefabName, "Price"), CurrencyOfField(prefabName, "Currency"), 1.0f);
}

Price Price::GetPrice(int32_t count, std::shared_ptr<::Currency> currency, float saleCoeff) {
  Price price;
  // Single precision, as the shop has always multiplied.
  price.Value = ClampToInt(std::floor(static_cast<double>(static_cast<float>(count) * saleCoeff)));
  price.ValueWithoutSale = count;
  price.Currency = std::move(currency);
  return price;
}

Price Price::GetPrice(int32_t count, CurrencyType currency, float saleCoeff) {
  return GetPrice(count, ::Currency::Get(currency), saleCoeff);
}

// The smallest int32_t has no positive counterpart, so it becomes the largest value. The result
// starts from the discounted amount: 80 reduced from 100 gives -80 in both fields.
Price Price::InvertPrice(const Price& price) {
  const int32_t negated = price.Value == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max()
                                                                             : -price.Value;
  return GetPrice(negated, price.Currency, 1.0f);
}

Price Price::GetUpgradePrice(std::string_view itemName, int32_t level) {
  std::vector<std::string_view> entries = PropManager::GetItemLines(itemName, "UpgradePrices");
  // Levels count from zero: with three entries, 0 to 2 are valid and 3 gives INVALID. An entry
  // that does not parse counts as 0, which is a price, not INVALID.
  if (level < 0 || static_cast<size_t>(level) >= entries.size()) return INVALID();
  const int32_t amount = platform::NumberText::ParseInt(entries[static_cast<size_t>(level)]).value_or(0);
  return GetPrice(amount, CurrencyOfField(itemName, "UpgradeCurrency"), 1.0f);
}

std::string Price::ToString() const {
  return std::to_string(Value) + " " + std::string(EnumNames<CurrencyType>::Name(Type()));
}
