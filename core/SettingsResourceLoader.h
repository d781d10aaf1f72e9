#pragma once
// Loads a build-settings object from its settings resource, or makes a fresh one with
// default values when the resource is missing or unreadable. Either way the outcome is
// logged. A settings type provides a default constructor and
// `bool ReadResource(std::string_view text)`.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class SettingsResourceLoader {
 public:
  explicit SettingsResourceLoader(std::string fileName) : fileName(std::move(fileName)) {}

  std::string fileName;

  template <typename TSettings>
  std::unique_ptr<TSettings> Load() const {
    auto settings = std::make_unique<TSettings>();
    std::optional<std::string> text = LoadText();
    bool loaded = text.has_value() && settings->ReadResource(*text);
    LogResult(loaded, " load successfully", " load failed");
    if (loaded) return settings;
    // Not stored as a resource: the next run looks for the resource again.
    settings = std::make_unique<TSettings>();
    LogResult(settings != nullptr, " creation successfully", " creation failed");
    return settings;
  }

  // Where the settings resource lives in the source tree, for tools that write it.
  static std::string GetFilePath(std::string_view fileName);

  static constexpr std::string_view settingsFileExtension = ".json";

 private:
  std::optional<std::string> LoadText() const;
  void LogResult(bool result, std::string_view success, std::string_view failure) const;
};
