/*
 * Starts the analytics adapters and hands each event to them. Initialization() runs a task that
 * calls Init() on every adapter, then polls once a frame until each has set IsReady or
 * Unavailable, and only then raises onInitialized. The Event() overloads all end in Send(), which
 * passes a parameter table, or null for none, to the adapters in construction order. An adapter
 * drops events until its own IsReady is set, so whatever is sent earlier is lost for that adapter.
 */
#include "ads/AnalyticsManager.h"

#include <algorithm>
#include <exception>
#include <map>

#include <nlohmann/json.hpp>

#include "ads/FirebaseAnalyticsEventManager.h"
#include "ads/ServiceKeys.h"
#include "core/DateManager.h"
#include "core/QuelYielders.h"
#include "platform/log/Log.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Storage.h"
#include "platform/task/Waits.h"

// Values whose kind has no text form are left out here, so both adapters skip the same entries.
// Order and duplicate names are kept in the returned list.
std::vector<std::pair<std::string, std::string>> BaseAnalyticsAdapter::Delivered(const AnalyticsParameters& parameters) {
  std::vector<std::pair<std::string, std::string>> kept;
  for (const auto& [name, value] : parameters) {
    if (std::optional<std::string> text = value.Delivered()) kept.emplace_back(name, std::move(*text));
  }
  return kept;
}

void FirebaseAnalyticsAdapter::Init() { Check(); }

void FirebaseAnalyticsAdapter::Check() {
  // The answer may come after the adapter is destroyed. The callback holds only a weak reference
  // to alive_, and an expired one means that this must not be touched.
  std::weak_ptr<bool> alive = alive_;
  platform::ProductAnalytics::CheckDependencies([this, alive](bool available) {
    if (alive.lock()) OnChecked(available);
  });
}

void FirebaseAnalyticsAdapter::OnChecked(bool available) {
  if (available) {
    platform::ProductAnalytics::SetSessionTimeout(20 * 60);
    // The flag goes up before PlayingDay(), because Event() would drop anything raised from there
    // while IsReady is still false.
    IsReady = true;
    FirebaseAnalyticsEventManager::PlayingDay();
    return;
  }
  ++failedChecks_;
  platform::Log::Error("FirebaseAnalyticsAdapter: the dependency check failed ({} of {})", failedChecks_, MaxChecks);
  // With MaxChecks at 6, the first five failures are retried after 1, 2, 4, 8 and 16 s, and the
  // sixth gives up. Unavailable then lets WaitAdaptersReady() finish.
  if (failedChecks_ >= MaxChecks) {
    platform::Log::Error("FirebaseAnalyticsAdapter: the SDK is unavailable; analytics go on without it");
    Unavailable = true;
    return;
  }
  // 1 s, doubling, at most 60 s between two checks.
  const float delay = std::min(60.0f, static_cast<float>(1 << (failedChecks_ - 1)));
  if (platform::Ref<DateManager> host = DateManager::Instance()) host->StartTask(RetryAfter(delay));
}

platform::Task FirebaseAnalyticsAdapter::RetryAfter(float seconds) {
  // Taken before the wait, while the adapter still exists; after the wait it tells whether Check()
  // may be called on it.
  std::weak_ptr<bool> alive = alive_;
  const auto& wait = QuelYielders::WaitForSecondsRealTime(seconds);
  co_await wait;
  if (alive.lock()) Check();
}

void FirebaseAnalyticsAdapter::Event(const std::string& name, const AnalyticsParameters* parameters) {
  if (!IsReady) return;
  if (!parameters) {
    platform::Log::Info("FirebaseAnalyticsAdapter event: {}", name);
    platform::ProductAnalytics::LogEvent(name);
    return;
  }
  platform::Log::Info("FirebaseAnalyticsAdapter event with parameters: {}", name);
  platform::ProductAnalytics::LogEvent(name, Delivered(*parameters));
}

void AppmetricaAnalyticsAdapter::Init() {
  std::string key = ServiceKeys::Get(ServiceKeys::EventAnalyticsKey);
  if (key.empty()) {
    platform::Log::Warning("AppmetricaAnalyticsAdapter: no API key is configured; the adapter is off");
    // Marks the adapter as settled; without it the loop in WaitAdaptersReady() would never end on
    // a build with no key.
    Unavailable = true;
    return;
  }
  platform::EventAnalytics::Config config;
  config.apiKey = std::move(key);
  // A player who has had a session is an update of an existing install.
  config.newInstall = platform::Storage::Protected().GetInt(PREFS_SESSION_COUNT, 0) == 0;
  platform::EventAnalytics::Activate(std::move(config));
  IsReady = true;
}

void AppmetricaAnalyticsAdapter::Event(const std::string& name, const AnalyticsParameters* parameters) {
  if (!IsReady) return;
  if (!parameters) {
    platform::Log::Info("AppmetricaAnalyticsAdapter event: {}", name);
    platform::EventAnalytics::LogEvent(name, "");
    return;
  }
  nlohmann::json json = nlohmann::json::object();
  // The table becomes one flat JSON object whose values are all strings, so the integer 5 is sent
  // as "5". If a name occurs twice, the later value replaces the earlier one.
  for (auto& [key, value] : Delivered(*parameters)) json[key] = std::move(value);
  platform::Log::Info("AppmetricaAnalyticsAdapter event with parameters: {}", name);
  platform::EventAnalytics::LogEvent(name, json.dump());
}

AnalyticsManager::AnalyticsManager() {
  adapters.push_back(std::make_unique<FirebaseAnalyticsAdapter>());
  adapters.push_back(std::make_unique<AppmetricaAnalyticsAdapter>());
}

void AnalyticsManager::Initialization() {
  platform::Log::Info("AnalyticsManager: Initialization. Adapters.Count = {}", adapters.size());
  if (adapters.empty()) {
    onInitialized.Invoke();
    return;
  }
  platform::Ref<DateManager> host = DateManager::Instance();
  if (!host) {
    platform::Log::Error("AnalyticsManager: no task host; the adapters are not started");
    return;
  }
  host->StartTask(WaitAdaptersReady());
}

platform::Task AnalyticsManager::WaitAdaptersReady() {
  // Every adapter is started before any is waited for, so a slow dependency check in one does not
  // delay the start of the next.
  for (auto& adapter : adapters) adapter->Init();
  platform::Log::Info("AnalyticsManager wait for all adapters ready...");
  const auto settled = [this] {
    return std::all_of(adapters.begin(), adapters.end(), [](const auto& a) { return a->IsReady || a->Unavailable; });
  };
  // The condition is tested before the first wait, so adapters that settle inside Init() cost no
  // extra frame.
  while (!settled()) {
    co_await platform::WaitForNextFrame{};
  }
  platform::Log::Info("WaitAdaptersReady success");
  onInitialized.Invoke();
}

// A null table means an event without parameters. Exceptions derived from std::exception are
// logged here and do not reach the game code that raised the event.
void AnalyticsManager::Send(const std::string& name, const Parameters* parameters) {
  platform::Log::Info("AnalyticsManager event: {}", name);
  if (!Exists()) return;  // no adapter exists before the analytics step
  try {
    for (auto& adapter : Instance().adapters) adapter->Event(name, parameters);
  } catch (const std::exception& e) {
    platform::Log::Error("Exception Analitics newEvent:{} ex:{}", name, e.what());
  }
}

void AnalyticsManager::Event(const std::string& name, const Parameters& parameters) { Send(name, &parameters); }
void AnalyticsManager::Event(const std::string& name) { Send(name, nullptr); }
void AnalyticsManager::Event(const std::string& name, const std::string& parameter, const std::string& value) {
  Event(name, Parameters{{parameter, value}});
}
void AnalyticsManager::Event(const std::string& name, const std::string& parameter, int32_t value) {
  Event(name, Parameters{{parameter, value}});
}
// Resolves to the one-entry overloads, so the table holds a single entry named by VALUE.
void AnalyticsManager::EventValue(const std::string& name, const std::string& value) { Event(name, VALUE, value); }
void AnalyticsManager::EventValue(const std::string& name, int32_t value) { Event(name, VALUE, value); }

void AnalyticsManager::SetUserId(const std::string& id) { userId = id; }

int AnalyticsManager::GetMatchCount() { return platform::Storage::Protected().GetInt(PREFS_MATCH_COUNT, 0); }
int AnalyticsManager::GetSessionCount() { return platform::Storage::Protected().GetInt(PREFS_SESSION_COUNT, 0); }
