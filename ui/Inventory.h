#pragma once
// The HUD's slot bar. Stand-in: there is no slot bar, so redrawing does nothing but record.
#include "core/ServiceCallLog.h"

class Inventory {
 public:
  static void UpdateData() { ServiceCallLog::Record("Inventory.UpdateData"); }
};
