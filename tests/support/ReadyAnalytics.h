#pragma once
// The analytics adapters as they are once started, for tests that read what was sent without
// running the analytics start-up step.
#include "ads/AnalyticsManager.h"

namespace testsupport {
inline void ReadyAnalytics() {
  for (const auto& adapter : AnalyticsManager::Instance().Adapters()) adapter->IsReady = true;
}
}  // namespace testsupport
