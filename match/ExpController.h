#pragma once
// Experience and level-ups. Least form: the garage's level-up check is recorded; no level-up
// is ever pending.
#include "core/ServiceCallLog.h"

class ExpController {
 public:
  static void TryShowLevelUp() { ServiceCallLog::Record("ExpController.TryShowLevelUp"); }
};
