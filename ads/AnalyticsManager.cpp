#include "ads/AnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Storage.h"

void AnalyticsManager::Initialization() {
  platform::Log::Info("AnalyticsManager: Initialization. Adapters.Count = 2");
  platform::EventAnalytics::Activate({});
  onInitialized.Invoke();
}

void AnalyticsManager::SetUserId(const std::string& id) { userId = id; }

void AnalyticsManager::Event(const std::string& name, const Parameters& parameters) {
  platform::ProductAnalytics::LogEvent(name, parameters);
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : parameters) json[key] = value;
  platform::EventAnalytics::LogEvent(name, json.dump());
}

int AnalyticsManager::GetMatchCount() const { return platform::Storage::Protected().GetInt("AnalyticsMatchCount", 0); }
