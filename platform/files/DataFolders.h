#pragma once
#include <filesystem>
#include <string_view>

namespace platform {

// Where the program keeps its files: the application data folder (settings, keys, the device
// id; kept across runs) and the cache folder (may be cleared at any time). The client calls
// Configure at start with --data-dir or DefaultDataFolder; tests configure a temporary folder.
// Both folders are created the first time they are asked for.
class DataFolders {
 public:
  static constexpr std::string_view defaultAppName = "shooter-client";

  // An empty `cacheFolder` puts the cache in "<dataFolder>/cache". Relative paths are made
  // absolute against the current folder.
  static void Configure(const std::filesystem::path& dataFolder, const std::filesystem::path& cacheFolder = {});

  // $XDG_DATA_HOME/<appName>, else ~/.local/share/<appName>, else <current folder>/<appName>.
  // Relative values of XDG_DATA_HOME and HOME are ignored, as the XDG rules ask; an unsafe
  // `appName` gives defaultAppName.
  static std::filesystem::path DefaultDataFolder(std::string_view appName);

  // The configured folders (the defaults of defaultAppName when Configure was not called).
  static const std::filesystem::path& PersistentDataPath();
  static const std::filesystem::path& TemporaryCachePath();

  static void Reset();
};

}  // namespace platform
