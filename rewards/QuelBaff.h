#pragma once
// The gold and experience booster. Stand-in: Init is recorded, once per run.
#include "core/ServiceCallLog.h"

class QuelBaff {
 public:
  // Loads the saved booster state and starts its end timer; once per run.
  void Init() {
    if (initialized) return;
    initialized = true;
    ServiceCallLog::Record("QuelBaff.Init");
  }
  bool IsInitialized() const { return initialized; }

 private:
  bool initialized = false;
};
