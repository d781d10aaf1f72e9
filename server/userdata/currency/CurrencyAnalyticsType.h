#pragma once
// How analytics classifies the currency of a purchase.
#include <cstdint>

enum class CurrencyAnalyticsType : int32_t { None = 0, HardCurrency = 1, SpecialCurrency = 2, SoftCurrency = 3, Real = 4 };
