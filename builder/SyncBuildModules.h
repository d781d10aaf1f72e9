#pragma once
// The builder-module balance (in memory).
// Stand-in until it is built: the load is recorded and ends at once, leaving the defaults.
#include <cstdint>

#include "core/CoreReset.h"
#include "core/ServiceCallLog.h"
#include "platform/task/Task.h"

class SyncBuildModules {
 public:
  static platform::Task LoadData() {
    ServiceCallLog::Record("SyncBuildModules.LoadData");
    co_return;
  }
  static inline int32_t Modules = 0;
  // Sends the balance to the server (queued).
  static void SaveData() { ServiceCallLog::Record("SyncBuildModules.SaveData", Modules); }

  static void ResetForTests() { Modules = 0; }
  static inline const bool registered = CoreReset::Register(&ResetForTests);
};
