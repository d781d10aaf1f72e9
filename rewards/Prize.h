#pragma once
// A reward record as written in configuration lists.
#include <cstdint>
#include <string>

#include "rewards/PrizeType.h"

class Prize {
 public:
  PrizeType type = PrizeType::NONE;
  std::string itemKey;
  int32_t count = 0;
};
