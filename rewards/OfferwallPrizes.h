#pragma once
// Offer-wall rewards owed to the player.
// Stand-in until it is built: the load is recorded and ends at once, leaving the defaults.
#include <vector>

#include "core/ServiceCallLog.h"
#include "platform/task/Task.h"
#include "rewards/Prize.h"

class OfferwallPrizes {
 public:
  static platform::Task LoadData() {
    ServiceCallLog::Record("OfferwallPrizes.LoadData");
    co_return;
  }
  // The prizes owed and not yet handed out: none until the load is built.
  static const std::vector<Prize>& Prizes() {
    static const std::vector<Prize> none;
    return none;
  }
};
