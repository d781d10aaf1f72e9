#pragma once
// The one way the client loads built-in resources by path: object templates
// (platform::ObjectTemplate) and text assets (platform::TextAsset). A name can be tried in
// several folders in turn; the first found wins. Missing resources load as nothing.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/resource/Resources.h"

class ObjectLoader {
 public:
  ObjectLoader() = delete;

  template <typename T>
  static std::optional<T> Load(std::string_view path) {
    static_assert(std::is_same_v<T, platform::ObjectTemplate> || std::is_same_v<T, platform::TextAsset>,
                  "resources are object templates or text assets");
    if constexpr (std::is_same_v<T, platform::ObjectTemplate>) {
      return platform::Resources::LoadTemplate(path);
    } else {
      return platform::Resources::LoadText(path);
    }
  }

  template <typename T>
  static std::optional<T> Load(std::string_view folder, std::string_view name) {
    return Load<T>(Join(folder, name));
  }

  template <typename T>
  static std::optional<T> Load(const std::vector<std::string>& folders, std::string_view name) {
    for (const std::string& folder : folders) {
      if (auto found = Load<T>(folder, name)) return found;
    }
    return std::nullopt;
  }

  template <typename T>
  static bool TryLoad(std::string_view path, std::optional<T>& resource) {
    resource = Load<T>(path);
    return resource.has_value();
  }

  template <typename T>
  static bool TryLoad(std::string_view folder, std::string_view name, std::optional<T>& resource) {
    resource = Load<T>(folder, name);
    return resource.has_value();
  }

 private:
  static std::string Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path += '/';
    path += name;
    return path;
  }
};
