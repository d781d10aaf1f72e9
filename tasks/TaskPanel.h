#pragma once
// The daily tasks panel. Least form: its automatic opening on a new marathon day is recorded.
#include "core/ServiceCallLog.h"

class TaskPanel {
 public:
  static void AutoOpen() { ServiceCallLog::Record("TaskPanel.AutoOpen"); }
};
