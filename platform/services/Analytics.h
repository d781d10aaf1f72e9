#pragma once
// The analytics and attribution sinks. Events leave the device in the real SDKs; here each sink
// keeps what it was sent, in order, for tests and the main job to read.
// - ProductAnalytics: the general product-analytics SDK (an asynchronous dependency check,
//   a session timeout, events with text parameters).
// - EventAnalytics: the second analytics SDK (configured with an API key, activated, events with
//   their parameters as one JSON text, ad revenue reports).
// - Attribution: the attribution SDK (started with its configuration, revenue of shown ads).
// Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;  // ProductAnalytics
  std::string json;                                             // EventAnalytics
  // The value of a text parameter, or empty.
  std::string Parameter(std::string_view key) const;
};

class ProductAnalytics {
 public:
  // Calls back on the next Update() with whether the SDK can run (locally: yes, unless the
  // fault switch says otherwise).
  static void CheckDependencies(std::function<void(bool available)> done);
  static void SetDependenciesAvailable(bool available);
  static void SetSessionTimeout(double seconds);
  static double SessionTimeout();
  static void LogEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters = {});
  static const std::vector<AnalyticsEvent>& Events();
  static size_t Count(std::string_view name);
  static void Update();
  static void Reset();
};

class EventAnalytics {
 public:
  struct Config {
    std::string apiKey;
    bool newInstall = false;
  };
  static void Activate(Config config);
  static bool Active();
  static bool NewInstall();
  // Events sent before activation are held and go out, in order, when it comes.
  static void LogEvent(std::string name, std::string parametersJson);
  static void ReportAdRevenue(std::string network, double revenue, std::string currency);
  static const std::vector<AnalyticsEvent>& Events();
  static void Reset();
};

struct AttributionConfig {
  std::string appToken;
  bool production = false;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = false;
  bool coppaCompliant = false;
  bool costDataInAttribution = false;
  bool preinstallTracking = false;
  bool adServices = false;
  bool idfaReading = false;
  bool linkMe = false;
  bool storeAttribution = false;
};

struct AttributedAdRevenue {
  std::string source;
  double amount = 0;
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

class Attribution {
 public:
  static void Start(AttributionConfig config);
  static bool Started();
  static const AttributionConfig& Config();
  static void TrackAdRevenue(AttributedAdRevenue revenue);
  static const std::vector<AttributedAdRevenue>& Revenues();
  static void Reset();
};

}  // namespace platform
