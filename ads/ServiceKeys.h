#pragma once
// The keys and addresses of the outside services (the analytics and mediation SDK keys, the ad
// unit ids, the attribution token, the offer-wall page): never in the source. Each is read from
// the environment ("CLIENT_" + name) or from the file "service-keys.cfg" in the application data
// folder (one "NAME=value" a line); a key found in neither is empty and its service stays off.
// Values are never logged.
#include <string>
#include <string_view>

class ServiceKeys {
 public:
  static constexpr const char* EventAnalyticsKey = "EVENT_ANALYTICS_KEY";
  static constexpr const char* AdsSdkKey = "ADS_SDK_KEY";
  static constexpr const char* RewardedUnit = "ADS_REWARDED_UNIT";
  static constexpr const char* InterstitialUnit = "ADS_INTERSTITIAL_UNIT";
  static constexpr const char* BannerUnit = "ADS_BANNER_UNIT";
  static constexpr const char* AttributionToken = "ATTRIBUTION_TOKEN";
  static constexpr const char* OfferwallUrl = "OFFERWALL_URL";

  static std::string Get(std::string_view name);
  // A value for this run, ahead of the environment and the file (the embedded local services
  // and tests set theirs).
  static void Set(std::string_view name, std::string value);
  static void ResetForTests();
};
