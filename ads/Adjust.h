#pragma once
// The attribution service (its SDK). Least form until ads and analytics are built: a desktop
// build has no attribution SDK, so starting it keeps the configuration and records the call.
#include <string>

#include "core/ServiceCallLog.h"

class Adjust {
 public:
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

  struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool allowSuppressLogLevel = false;
    LogLevel logLevel = LogLevel::Info;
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

  static void InitSdk(const Config& config) {
    Last() = config;
    ServiceCallLog::Record("Adjust.InitSdk", config.appToken);
  }
  // The configuration the SDK was last started with.
  static const Config& Started() { return Last(); }

 private:
  static Config& Last() {
    static Config config;
    return config;
  }
};
