#pragma once
// The analytics adapters. Stand-in: there are no adapters, so initialisation is done at once.
#include "core/EventHandler.h"
#include "core/Singleton.h"

class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  static inline Event<AnalyticsManager> onInitialized{EventStart::EmptyHandler};

  // Logs the adapter count; with none it raises onInitialized at once.
  void Initialization();
  static void ResetForTests() { onInitialized.Reset(); }
};
