#pragma once
// The player's offer states.
// Stand-in until it is built: the load is recorded and ends at once, leaving the defaults.
#include "core/ServiceCallLog.h"
#include "platform/task/Task.h"

class OfferDataLoader {
 public:
  static platform::Task LoadData() {
    ServiceCallLog::Record("OfferDataLoader.LoadData");
    co_return;
  }
};
