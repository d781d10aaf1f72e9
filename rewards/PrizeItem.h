#pragma once
// A reward being issued or shown: chest draws, task rewards and reveal screens pass it by
// value. `extraType` is, for shards, the kind of the item the shards belong to, and for
// battle-royale rewards the kind of the item behind them.
#include <cstdint>
#include <string>

#include "rewards/PrizeType.h"

struct PrizeItem {
  int32_t id = 0;  // the catalog id where the source has one, else 0
  PrizeType type = PrizeType::NONE;
  PrizeType extraType = PrizeType::GUN;  // 0 unless said otherwise
  std::string itemKey;
  int32_t count = 0;

  bool IsBattleRoaylePrint() const {
    return type >= PrizeType::BR_PRINT_ORANGE && type <= PrizeType::BR_PRINT_PURPLE;
  }
  bool IsBatleRoayleItem() const {
    return IsBattleRoaylePrint() || extraType == PrizeType::FLY_PARASHUTE || extraType == PrizeType::FLY_TRAIL;
  }
};
