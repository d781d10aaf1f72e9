#pragma once
// The build settings: the store the build is made for, the settings of each store and the
// developer switches. Loaded once from the settings resource "GameSettings" (a fresh object
// with defaults when there is none) and read-only afterwards, except the two run-time
// values that start-up sets from the configuration.
#include <memory>
#include <string>
#include <string_view>

#include "core/DebugSettings.h"
#include "core/StoreSettings.h"
#include "server/library/Store.h"

class GameSettings {
 public:
  Vantor::Enums::Store store = Vantor::Enums::Store::Unknown;
  StoreSettings settingsGooglePlay;
  StoreSettings settingsIOS;
  StoreSettings settingsPoki;
  StoreSettings settingsEditor;
  StoreSettings settingsUnknown;
  DebugSettings debug;

  // The realtime service's application version id, set from the configuration at start-up.
  static inline std::string PhotonId;
  // Use the built-in localisation instead of the downloaded one.
  static inline bool IsLocalLocalizationEnabled = false;

  static GameSettings& Instance();
  static Vantor::Enums::Store Store() { return Instance().store; }
  static const StoreSettings& Settings() { return Instance().SettingsOf(Instance().store); }
  static const DebugSettings& Debug() { return Instance().debug; }
  // "v{game version} #{bundle version} #{server number}"
  static std::string FullGameVersion();

  const StoreSettings& SettingsOf(Vantor::Enums::Store buildStore) const;

  // Fills the settings from the resource's JSON text; false (settings unchanged) when the
  // text is not a JSON object. Members that are absent or of the wrong kind keep their
  // defaults, with a warning for the wrong kind.
  bool ReadResource(std::string_view text);

  static void ResetForTests();

 private:
  static inline std::unique_ptr<GameSettings> _instance;
};
