#include "ads/AnalyticsManager.h"

#include "core/CoreReset.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"

namespace {
const bool registered = CoreReset::Register(&AnalyticsManager::ResetForTests);
}

void AnalyticsManager::Initialization() {
  platform::Log::Info("AnalyticsManager: Initialization. Adapters.Count = 0");
  onInitialized.Invoke();
}

int AnalyticsManager::GetMatchCount() { return platform::Storage::Protected().GetInt("AnalyticsMatchCount", 0); }
