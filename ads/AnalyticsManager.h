#pragma once
// The analytics fan-out: every event of the client goes out through Event() to each adapter in
// turn (the general product-analytics SDK first, the second SDK after it). Nothing is queued:
// an adapter that is not ready drops what it is given. Initialization starts the adapters and
// raises onInitialized once every one is ready or has given up. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "ads/AnalyticsValue.h"
#include "core/EventHandler.h"
#include "core/Singleton.h"
#include "platform/task/Task.h"

class BaseAnalyticsAdapter {
 public:
  virtual ~BaseAnalyticsAdapter() = default;
  virtual void Init() {}
  // parameters null: the event goes out without a table.
  virtual void Event(const std::string& name, const AnalyticsParameters* parameters) {
    (void)name;
    (void)parameters;
  }

  bool IsReady = false;
  // Gave up starting (no key, or its SDK never became usable): start-up goes on without it.
  bool Unavailable = false;

 protected:
  // The delivered entries of a table, in table order.
  static std::vector<std::pair<std::string, std::string>> Delivered(const AnalyticsParameters& parameters);
};

// Over the general product-analytics SDK: its dependency check is asked again with a back-off
// (1 s doubling to 60 s) and the adapter gives up after MaxChecks failed checks.
class FirebaseAnalyticsAdapter : public BaseAnalyticsAdapter {
 public:
  static constexpr int MaxChecks = 6;
  void Init() override;
  void Event(const std::string& name, const AnalyticsParameters* parameters) override;
  int FailedChecks() const { return failedChecks_; }

 private:
  void Check();
  void OnChecked(bool available);
  platform::Task RetryAfter(float seconds);
  int failedChecks_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Over the second product-analytics SDK: its API key comes from ServiceKeys; without one the
// adapter is off.
class AppmetricaAnalyticsAdapter : public BaseAnalyticsAdapter {
 public:
  static constexpr const char* PREFS_SESSION_COUNT = "AnalyticsSessionCount";
  void Init() override;
  void Event(const std::string& name, const AnalyticsParameters* parameters) override;
};

class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  using Parameters = AnalyticsParameters;
  static constexpr const char* VALUE = "VALUE";
  static constexpr const char* PREFS_MATCH_COUNT = "AnalyticsMatchCount";
  static constexpr const char* PREFS_SESSION_COUNT = "AnalyticsSessionCount";
  static inline ::Event<AnalyticsManager> onInitialized{EventStart::EmptyHandler};

  AnalyticsManager();

  void Initialization();
  // The fan-out: with a table, and without one.
  static void Event(const std::string& name, const Parameters& parameters);
  static void Event(const std::string& name);
  // A table of one entry.
  static void Event(const std::string& name, const std::string& parameter, const std::string& value);
  static void Event(const std::string& name, const std::string& parameter, int32_t value);
  // A table of the one entry "VALUE".
  static void EventValue(const std::string& name, const std::string& value);
  static void EventValue(const std::string& name, int32_t value);

  // The user id both analytics SDKs report under.
  void SetUserId(const std::string& userId);
  const std::string& UserId() const { return userId; }
  // Match starts counted on this device ("AnalyticsMatchCount", protected), and sessions
  // started ("AnalyticsSessionCount").
  static int GetMatchCount();
  static int GetSessionCount();

  const std::vector<std::unique_ptr<BaseAnalyticsAdapter>>& Adapters() const { return adapters; }
  static void ResetForTests() { onInitialized.Reset(); }

 private:
  static void Send(const std::string& name, const Parameters* parameters);
  platform::Task WaitAdaptersReady();

  std::vector<std::unique_ptr<BaseAnalyticsAdapter>> adapters;
  std::string userId;
};
