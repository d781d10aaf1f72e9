#pragma once
// The device's region: a two-letter country code. Read from the locale the process runs under
// (LC_ALL, LC_MESSAGES, LANG: "de_AT.UTF-8" gives "AT"); "US" when none names a territory.
// Set() overrides it, Reset() returns to the locale's. Main thread only.
#include <string>
#include <string_view>

namespace platform {

class DeviceRegion {
 public:
  static std::string CountryCode();
  static void Set(std::string_view countryCode);
  // The territory of a locale name, upper case, or empty when it has none.
  static std::string TerritoryOf(std::string_view locale);
  static void Reset();
};

}  // namespace platform
