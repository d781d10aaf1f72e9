#pragma once
// The offers of the shop. Stand-in until offers are built: it records being told of the
// garage.
#include "core/ServiceCallLog.h"

class OffersManager {
 public:
  static void OnGarageLoad() { ServiceCallLog::Record("OffersManager.OnGarageLoad"); }
  // The garage's automatic offer panel; no offer opens by itself yet.
  static void AutoOpenPanel() { ServiceCallLog::Record("OffersManager.AutoOpenPanel"); }
};
