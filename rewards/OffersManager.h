#pragma once
// The offers of the shop. Least form until offers are built: it counts the garage loads it
// is told of, and records the automatic panel. Main thread only; reset by CoreReset.
#include "core/CoreReset.h"
#include "core/ServiceCallLog.h"

class OffersManager {
 public:
  static void OnGarageLoad() { ++garageLoads; }
  static int GarageLoads() { return garageLoads; }
  // The garage's automatic offer panel; no offer opens by itself yet.
  static void AutoOpenPanel() { ServiceCallLog::Record("OffersManager.AutoOpenPanel"); }
  // Whether some offer is on now; none until offers are built.
  static bool IsHaveActiveOffers() { return false; }

  static void ResetForTests() { garageLoads = 0; }

 private:
  static inline int garageLoads = 0;
};
