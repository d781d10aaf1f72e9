#pragma once
// The chest prize history. Stand-in: the load is recorded and ends at once.
#include "core/ServiceCallLog.h"
#include "core/Singleton.h"
#include "platform/task/Task.h"

class ChestsPrizesHandler : public Singleton<ChestsPrizesHandler> {
 public:
  platform::Task LoadData() {
    ServiceCallLog::Record("ChestsPrizesHandler.LoadData");
    co_return;
  }
};
