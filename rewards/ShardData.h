#pragma once
// The player's shards.
// Stand-in until it is built: the load is recorded and ends at once, leaving the defaults.
#include "core/ServiceCallLog.h"
#include "platform/task/Task.h"

class ShardData {
 public:
  static platform::Task LoadData() {
    ServiceCallLog::Record("ShardData.LoadData");
    co_return;
  }
};
