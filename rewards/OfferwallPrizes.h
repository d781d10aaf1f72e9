#pragma once
// Offer-wall rewards owed to the player.
// Stand-in until it is built: the load is recorded and ends at once, leaving the defaults.
#include "core/ServiceCallLog.h"
#include "platform/task/Task.h"

class OfferwallPrizes {
 public:
  static platform::Task LoadData() {
    ServiceCallLog::Record("OfferwallPrizes.LoadData");
    co_return;
  }
};
