/*
 * Translates a Config into the platform's own AttributionConfig and starts the platform's
 * attribution service with it.
 */
#pragma once
// The attribution SDK's start-up configuration, handed to the platform's attribution service.
#include <string>
#include <utility>

#include "platform/services/Analytics.h"

class Adjust {
 public:
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

  // The switches default to off and the environment to Sandbox, so a caller has to ask for each
  // option, and for production, explicitly.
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
    platform::AttributionConfig started;
    started.appToken = config.appToken;
    // The platform takes a flag instead of the enum: Production gives true, Sandbox gives false,
    // so a Config left at its defaults starts outside production.
    started.production = config.environment == Environment::Production;
    started.sendInBackground = config.sendInBackground;
    started.launchDeferredDeeplink = config.launchDeferredDeeplink;
    started.coppaCompliant = config.coppaCompliant;
    started.costDataInAttribution = config.costDataInAttribution;
    started.preinstallTracking = config.preinstallTracking;
    started.adServices = config.adServices;
    started.idfaReading = config.idfaReading;
    started.linkMe = config.linkMe;
    started.storeAttribution = config.storeAttribution;
    platform::Attribution::Start(std::move(started));
  }
};
