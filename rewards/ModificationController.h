#pragma once
// Timed item upgrades in progress.
// Stand-in until it is built: the load is recorded and ends at once, leaving the defaults.
#include "core/ServiceCallLog.h"
#include "platform/task/Task.h"

class ModificationController {
 public:
  static platform::Task LoadData() {
    ServiceCallLog::Record("ModificationController.LoadData");
    co_return;
  }
};
