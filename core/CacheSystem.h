#pragma once
// A file cache in the application data folder ("cache"): textures as PNG files
// ("<name>.texture"), texts as UTF-8 ("<name>.DRVT") and any other bytes as
// "<name>.<extension>". A write replaces the whole file; a missing file loads as nothing.
// Names often come from outside (server data), so a name that is not a plain file name is
// refused (logged) before it becomes part of a path. Main thread only.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Png.h"

class CacheSystem {
 public:
  CacheSystem() = delete;

  static constexpr const char* TextureExtension = "texture";
  static constexpr const char* TextExtension = "DRVT";

  static std::filesystem::path CacheFolderPath();

  static bool CacheTexture(const platform::RgbaImage& texture, std::string_view name);
  static bool CacheFile(std::span<const uint8_t> bytes, std::string_view name, std::string_view extension);
  static bool CacheString(std::string_view text, std::string_view name);

  // Nothing for a missing or empty file, or one that is not a PNG image.
  static std::optional<platform::RgbaImage> LoadTextureFromCache(std::string_view name);
  static std::optional<std::vector<uint8_t>> LoadFileFromCache(std::string_view name, std::string_view extension);
  // The file's lines joined with "\r\n": a final line break is dropped.
  static std::optional<std::string> LoadStringFromCache(std::string_view name);

  // The file exists and is not empty.
  static bool FileExistInCache(std::string_view name, std::string_view extension);
  static bool TextureExistInCache(std::string_view name) { return FileExistInCache(name, TextureExtension); }
  static bool StringExistInCache(std::string_view name) { return FileExistInCache(name, TextExtension); }

  static void CreateCacheFolderIfNotExist();

 private:
  // The file's path; nothing (logged) when name and extension do not make one plain file name.
  static std::optional<std::filesystem::path> FilePath(std::string_view name, std::string_view extension);
};
