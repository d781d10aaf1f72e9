#pragma once
// Battle-royale blueprints and item upgrade levels. Stand-in: the player's list is empty.
#include <cstdint>
#include <string>

#include "core/ServiceCallLog.h"
#include "platform/task/Task.h"

class BlueprintController {
 public:
  // 1 when the list holds no item of that name.
  static int32_t GetUpgradeLevel(const std::string& name) {
    ServiceCallLog::Record("BlueprintController.GetUpgradeLevel", name);
    return 1;
  }
  // The battle-royale progress, stored in protected local storage when it arrives.
  static platform::Task DownloadDataFromDb() {
    ServiceCallLog::Record("BlueprintController.DownloadDataFromDb");
    co_return;
  }
};
