#pragma once
// One day task of the marathon: get a prize of some kind once.
#include <cstdint>
#include <string>
#include <utility>

#include "rewards/PrizeType.h"

class MarathonTask {
 public:
  MarathonTask(PrizeType prizeType, int32_t count, std::string itemKey)
      : prizeType(prizeType), count(count), itemKey(std::move(itemKey)) {}

  static constexpr int32_t Goal = 1;

  PrizeType prizeType;
  int32_t count;
  std::string itemKey;
};
