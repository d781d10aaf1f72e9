#pragma once
// The level table: experience and rewards per player level. Stand-in with an empty table,
// so every level reads 0.
#include <cstdint>

#include "core/ServiceCallLog.h"

class LevelController {
 public:
  static int32_t GetExpByLevel(int32_t level) {
    ServiceCallLog::Record("LevelController.GetExpByLevel", level);
    return 0;
  }
  static int32_t GetRewardCoinsByLevel(int32_t level) {
    ServiceCallLog::Record("LevelController.GetRewardCoinsByLevel", level);
    return 0;
  }
  static int32_t GetRewardGemsByLevel(int32_t level) {
    ServiceCallLog::Record("LevelController.GetRewardGemsByLevel", level);
    return 0;
  }
  static int32_t GetRewardKeysByLevel(int32_t level) {
    ServiceCallLog::Record("LevelController.GetRewardKeysByLevel", level);
    return 0;
  }
};
