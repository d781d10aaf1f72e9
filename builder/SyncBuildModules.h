#pragma once
// The builder-module balance (in memory).
// Least form until it is built: the load is recorded and ends at once, leaving the defaults;
// a save keeps the balance it would send.
#include <cstdint>
#include <optional>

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
  static void SaveData() { Saved = Modules; }
  // The balance of the last save; none before the first.
  static inline std::optional<int32_t> Saved;

  static void ResetForTests() {
    Modules = 0;
    Saved.reset();
  }
};
