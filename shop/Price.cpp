#include "shop/Price.h"

#include <cmath>
#include <limits>

Price Price::GetPrice(int32_t count, CurrencyType currency, float saleCoeff) {
  const double product = std::floor(static_cast<double>(count) * static_cast<double>(saleCoeff));
  int32_t value = 0;
  if (std::isnan(product)) {
    value = 0;
  } else if (product >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
    value = std::numeric_limits<int32_t>::max();
  } else if (product <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
    value = std::numeric_limits<int32_t>::min();
  } else {
    value = static_cast<int32_t>(product);
  }
  Price price;
  price.Value = value;
  price.ValueWithoutSale = count;
  price.Currency = currency;
  return price;
}
