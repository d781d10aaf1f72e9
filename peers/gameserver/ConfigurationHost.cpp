#include "peers/gameserver/ConfigurationHost.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/data/JsonValue.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"

namespace peers {
namespace {

using platform::Log;

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

void CollectGameVersions(const platform::JsonValue& value, std::vector<std::string>& into) {
  if (const auto* object = value.GetObject()) {
    for (const auto& [name, member] : *object) {
      const std::string* text = member.GetString();
      if (name == "gameVersion" && text && !text->empty() &&
          std::find(into.begin(), into.end(), *text) == into.end()) {
        into.push_back(*text);
      }
      CollectGameVersions(member, into);
    }
  } else if (const auto* array = value.GetArray()) {
    for (const auto& item : *array) CollectGameVersions(item, into);
  }
}

}  // namespace

std::string ConfigurationHost::FillPlaceholders(std::string text, const HostAddresses& addresses) {
  ReplaceAll(text, "{HOST}", addresses.baseUrl);
  ReplaceAll(text, "{REALTIME_HOST}", addresses.realtimeHost);
  ReplaceAll(text, "{REALTIME_PORT}", std::to_string(addresses.realtimePort));
  ReplaceAll(text, "{CHAT_HOST}", addresses.chatHost);
  ReplaceAll(text, "{CHAT_PORT}", std::to_string(addresses.chatPort));
  ReplaceAll(text, "{CHAT_DOMAIN}", addresses.chatDomain);
  return text;
}

std::vector<std::string> ConfigurationHost::GameVersionsOf(std::string_view settingsJson) {
  std::vector<std::string> versions;
  auto settings = platform::JsonValue::Parse(settingsJson);
  if (settings) CollectGameVersions(settings.Value(), versions);
  return versions;
}

std::string ConfigurationHost::SetConfigValues(std::string text, const ConfigValues& values) {
  for (const auto& [key, value] : values) {
    const bool name = !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) {
      return std::isalnum(c) || c == '_' || c == '-';
    });
    const std::string open = "<" + key + ">";
    const size_t start = name ? text.find(open) : std::string::npos;
    const size_t end = start == std::string::npos ? start : text.find("</" + key + ">", start);
    if (end == std::string::npos) {
      Log::Warning("gameserver: no configuration element for the value of '{}'", key);
      continue;
    }
    std::string escaped;
    for (const char c : value) {
      if (c == '&') escaped += "&amp;";
      else if (c == '<') escaped += "&lt;";
      else if (c == '>') escaped += "&gt;";
      else escaped += c;
    }
    text.replace(start + open.size(), end - start - open.size(), escaped);
  }
  return text;
}

void ConfigurationHost::Load(const std::filesystem::path& assetsDir, std::vector<std::string> gameDataVersions,
                             const HostAddresses& addresses, const ConfigValues& configValues) {
  files_.clear();
  std::error_code error;
  if (!std::filesystem::is_directory(assetsDir, error)) {
    Log::Error("gameserver: the assets folder {} does not exist", assetsDir.string());
    return;
  }
  LoadConfigurations(assetsDir, addresses, configValues);
  LoadGameData(assetsDir, std::move(gameDataVersions));
  LoadPlain(assetsDir, "Localization.csv", "text/csv; charset=utf-8");
  LoadPlain(assetsDir, "BadWords.xml", "text/xml; charset=utf-8");
}

void ConfigurationHost::LoadConfigurations(const std::filesystem::path& assetsDir, const HostAddresses& addresses,
                                           const ConfigValues& configValues) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(assetsDir, error)) {
    std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !name.starts_with("config_") || !name.ends_with(".xml")) continue;
    auto text = ReadFile(entry.path());
    if (!text) {
      Log::Error("gameserver: cannot read {}", entry.path().string());
      continue;
    }
    files_[name] = {"text/xml; charset=utf-8", SetConfigValues(FillPlaceholders(std::move(*text), addresses), configValues)};
  }
}

void ConfigurationHost::LoadGameData(const std::filesystem::path& assetsDir, std::vector<std::string> versions) {
  if (versions.empty()) {
    auto settings = ReadFile(assetsDir / "GameSettings.json");
    if (settings) versions = GameVersionsOf(*settings);
    if (versions.empty()) Log::Warning("gameserver: no game version in {}", (assetsDir / "GameSettings.json").string());
  }
  auto document = ReadFile(assetsDir / kGameDataSource);
  if (!document) {
    Log::Error("gameserver: no game data at {}", (assetsDir / kGameDataSource).string());
    return;
  }
  // Served as it is even when malformed (faults are the client's to handle), but said here
  // so a broken asset is found at once.
  auto parsed = platform::GameDataStore::Parse(std::string_view(*document));
  if (!parsed) Log::Error("gameserver: {} is malformed: {}", kGameDataSource, parsed.Error());
  std::string packed = platform::GameDataPackage::Pack(*document);
  for (const std::string& version : versions) {
    files_[fmt::format("{}_{}.zip", kGameDataPrefix, version)] = {"text/plain; charset=utf-8", packed};
  }
}

void ConfigurationHost::LoadPlain(const std::filesystem::path& assetsDir, const char* name, const char* contentType) {
  auto text = ReadFile(assetsDir / name);
  if (!text) {
    Log::Warning("gameserver: no {} in {}", name, assetsDir.string());
    return;
  }
  files_[name] = {contentType, std::move(*text)};
}

const HostedFile* ConfigurationHost::Find(std::string_view path) const {
  auto it = files_.find(path);
  return it == files_.end() ? nullptr : &it->second;
}

std::vector<std::string> ConfigurationHost::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, file] : files_) paths.push_back(path);
  return paths;
}

}  // namespace peers
