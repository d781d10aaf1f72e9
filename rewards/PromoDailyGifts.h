#pragma once
// The daily-gift state.
// Stand-in until it is built: the load is recorded and ends at once, leaving the defaults.
#include "core/ServiceCallLog.h"
#include "platform/task/Task.h"

class PromoDailyGifts {
 public:
  static platform::Task LoadData() {
    ServiceCallLog::Record("PromoDailyGifts.LoadData");
    co_return;
  }
};
