#pragma once
// An amount in one currency, with the amount before any sale. Prices of game-data items and
// their upgrade ladders are read here; a price is a value and has no life of its own.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "server/CurrencyType.h"
#include "server/userdata/currency/Currency.h"

class Price {
 public:
  static constexpr int32_t InvalidValue = -666;

  int32_t Value = 0;
  int32_t ValueWithoutSale = 0;
  // One of the shared currency objects or a shard currency of one item; none for an empty price.
  std::shared_ptr<::Currency> Currency;

  Price() = default;
  Price(int32_t amount, std::shared_ptr<::Currency> currency)
      : Value(amount), ValueWithoutSale(amount), Currency(std::move(currency)) {}

  // The currency's kind; FREE for a price without a currency.
  CurrencyType Type() const { return Currency ? Currency->Type : CurrencyType::FREE; }
  // The absence of a price: -666 in Free, as returned past the end of an upgrade ladder.
  static const Price& INVALID();
  bool IsInvalid() const { return Value == InvalidValue && Currency == ::Currency::Free(); }

  // The game-data price of an item: "Price" (0 when missing) in "Currency" (coins when missing
  // or unknown; "SHARDS" gives shards of this very item).
  static Price GetPrice(std::string_view prefabName);
  // Value is the largest whole number not above count x saleCoeff (clamped to 32 bits);
  // ValueWithoutSale is count.
  static Price GetPrice(int32_t count, std::shared_ptr<::Currency> currency, float saleCoeff = 1.0f);
  // The same in the shared currency of a type (shards without an item key).
  static Price GetPrice(int32_t count, CurrencyType currency, float saleCoeff = 1.0f);
  // The negative amount in the same currency: the change a payment of this price makes.
  static Price InvertPrice(const Price& price);
  // Entry [level] of the item's "UpgradePrices" lines in "UpgradeCurrency"; INVALID at or past
  // the end of the ladder (or for a negative level).
  static Price GetUpgradePrice(std::string_view itemName, int32_t level);

  std::string ToString() const;
};
