#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peers {

// What the configuration host fills into the files it serves.
struct HostAddresses {
  std::string baseUrl;  // replaces "{HOST}": "http://127.0.0.1:PORT/"
  std::string realtimeHost;  // replaces "{REALTIME_HOST}"
  int realtimePort = 0;      // replaces "{REALTIME_PORT}"
  std::string chatHost;      // replaces "{CHAT_HOST}"
  int chatPort = 0;          // replaces "{CHAT_PORT}"
  std::string chatDomain;    // replaces "{CHAT_DOMAIN}"
};

struct HostedFile {
  std::string contentType;
  std::string body;
};

// The files of the configuration host, read once from an assets folder:
//   "config_<store>.xml"        every assets/config_<store>.xml, placeholders filled
//   "GameData_<version>.zip"    assets/gamedata/GameData.txt packed (base64 of a zlib stream),
//                               for each game version (by default every "gameVersion" of
//                               assets/GameSettings.json); other versions are not found
//   "Localization.csv", "BadWords.xml"   as they are
// Configured values replace those of the configuration documents (a short match for a run).
// Missing files are logged and not served. Read-only once loaded.
class ConfigurationHost {
 public:
  static constexpr const char* kGameDataPrefix = "GameData";
  static constexpr const char* kGameDataSource = "gamedata/GameData.txt";

  // Keys and the values that replace theirs in every configuration document.
  using ConfigValues = std::map<std::string, std::string, std::less<>>;

  void Load(const std::filesystem::path& assetsDir, std::vector<std::string> gameDataVersions,
            const HostAddresses& addresses, const ConfigValues& configValues = {});
  // Path without the leading '/'.
  const HostedFile* Find(std::string_view path) const;
  std::vector<std::string> Paths() const;

  static std::string FillPlaceholders(std::string text, const HostAddresses& addresses);
  // The text of each key's first element ("<Key>...</Key>") replaced by its value, escaped
  // for XML; a key that is no element name, or has no element, is logged and left out.
  static std::string SetConfigValues(std::string text, const ConfigValues& values);
  // Every "gameVersion" text of a build-settings document, in document order, without repeats.
  static std::vector<std::string> GameVersionsOf(std::string_view settingsJson);

 private:
  void LoadConfigurations(const std::filesystem::path& assetsDir, const HostAddresses& addresses,
                          const ConfigValues& configValues);
  void LoadGameData(const std::filesystem::path& assetsDir, std::vector<std::string> versions);
  void LoadPlain(const std::filesystem::path& assetsDir, const char* name, const char* contentType);

  std::map<std::string, HostedFile, std::less<>> files_;
};

}  // namespace peers
