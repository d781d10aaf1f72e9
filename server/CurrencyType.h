#pragma once
// The kinds of currency a price or a balance is counted in.
#include <cstdint>

enum class CurrencyType : int32_t {
  COINS = 0,
  ENERGY = 1,
  FREE = 2,
  KEY = 3,
  EXPERIENCE = 4,
  REAL = 6,
  BUILD_MODULES = 7,
  SHARDS = 8,
  ROYALE_TAGS = 9,
  UPGRADE_POINTS = 10,
};
