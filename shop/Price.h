#pragma once
// An amount in one currency, with the amount before any sale.
#include <cstdint>

#include "server/CurrencyType.h"

class Price {
 public:
  int32_t Value = 0;
  int32_t ValueWithoutSale = 0;
  CurrencyType Currency = CurrencyType::COINS;

  // Value is the largest whole number not above count x saleCoeff (clamped to 32 bits);
  // ValueWithoutSale is count.
  static Price GetPrice(int32_t count, CurrencyType currency, float saleCoeff = 1.0f);
};
