#pragma once
// The ban panel. Stand-in: there is no ban controller in any scene yet, so showing or
// hiding it does nothing but record the call.
#include "core/ServiceCallLog.h"

class UIBanController {
 public:
  static void SetActive(bool active) { ServiceCallLog::Record("UIBanController.active", active); }
};
