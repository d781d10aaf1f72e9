#pragma once
// The analytics adapters. Stand-in: there are no adapters, so initialisation is done at once.
#include <string>

#include "core/EventHandler.h"
#include "core/ServiceCallLog.h"
#include "core/Singleton.h"

class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  static inline Event<AnalyticsManager> onInitialized{EventStart::EmptyHandler};

  // Logs the adapter count; with none it raises onInitialized at once.
  void Initialization();
  // The user id both analytics SDKs report under; recorded.
  void SetUserId(const std::string& userId) { ServiceCallLog::Record("AnalyticsManager.SetUserId", userId); }
  // The local match counter (protected local "AnalyticsMatchCount", 0 when absent).
  static int GetMatchCount();
  static void ResetForTests() { onInitialized.Reset(); }
};
