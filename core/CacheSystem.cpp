/*
 * Maps a name and an extension to a file in one folder and reads or writes it whole. Every access
 * by name gets its path from the same checking function, so a refused name ends the call before
 * the disk is touched. Textures are converted to and from PNG around the plain byte calls, while
 * texts have a path of their own that normalises line breaks on loading.
 */
#include "core/CacheSystem.h"

#include <system_error>

#include "platform/files/Files.h"
#include "platform/log/Log.h"

std::filesystem::path CacheSystem::CacheFolderPath() { return platform::DataFolders::PersistentDataPath() / "cache"; }

std::optional<std::filesystem::path> CacheSystem::FilePath(std::string_view name, std::string_view extension) {
  std::string fileName(name);
  fileName += '.';
  fileName += extension;
  // The empty name is tested separately because the joined text would still hold a dot and the
  // extension, such as ".texture".
  if (name.empty() || !platform::IsSafeFileName(fileName)) {
    platform::Log::Error("CacheSystem: \"{}\" is not a file name; nothing cached or loaded", fileName);
    return std::nullopt;
  }
  return CacheFolderPath() / fileName;
}

void CacheSystem::CreateCacheFolderIfNotExist() { platform::FileSystem::CreateFolders(CacheFolderPath()); }

bool CacheSystem::CacheFile(std::span<const uint8_t> bytes, std::string_view name, std::string_view extension) {
  const auto file = FilePath(name, extension);
  if (!file) return false;
  // The folder may not exist yet on a first write, so each write makes sure of it.
  CreateCacheFolderIfNotExist();
  return platform::FileSystem::WriteAtomic(*file, bytes);
}

bool CacheSystem::CacheString(std::string_view text, std::string_view name) {
  const auto file = FilePath(name, TextExtension);
  if (!file) return false;
  CreateCacheFolderIfNotExist();
  return platform::FileSystem::WriteAtomic(*file, text);
}

bool CacheSystem::CacheTexture(const platform::RgbaImage& texture, std::string_view name) {
  auto png = platform::Png::Encode(texture);
  // An image that cannot be encoded returns before any write, so an earlier cached copy stays.
  if (!png) {
    platform::Log::Error("CacheSystem: texture \"{}\" not cached: {}", name, png.Error());
    return false;
  }
  return CacheFile(png.Value(), name, TextureExtension);
}

std::optional<std::vector<uint8_t>> CacheSystem::LoadFileFromCache(std::string_view name, std::string_view extension) {
  const auto file = FilePath(name, extension);
  if (!file) return std::nullopt;
  return platform::FileSystem::ReadBytes(*file);
}

// The result can differ from what was stored: "a\nb\n" comes back as "a\r\nb". Do not compare it
// byte for byte with the original.
std::optional<std::string> CacheSystem::LoadStringFromCache(std::string_view name) {
  const auto file = FilePath(name, TextExtension);
  if (!file) return std::nullopt;
  const std::optional<std::string> text = platform::FileSystem::ReadText(*file);
  if (!text) return std::nullopt;
  // Line by line, as a text reader splits them ("\n", "\r\n" or "\r"), joined with "\r\n".
  std::string joined;
  std::string_view rest(*text);
  // A flag is needed because the joined text can still be empty after a blank first line: "\na"
  // must give "\r\na".
  bool firstLine = true;
  while (!rest.empty()) {
    const size_t end = rest.find_first_of("\r\n");
    const std::string_view line = rest.substr(0, end);
    if (!firstLine) joined += "\r\n";
    joined += line;
    firstLine = false;
    if (end == std::string_view::npos) break;
    // A "\r\n" pair is skipped as one break, otherwise it would add a blank line. The size test
    // keeps the look-ahead inside the text when "\r" is its last character.
    const size_t next = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n' ? end + 2 : end + 1;
    rest.remove_prefix(next);
  }
  return joined;
}

std::optional<platform::RgbaImage> CacheSystem::LoadTextureFromCache(std::string_view name) {
  auto bytes = LoadFileFromCache(name, TextureExtension);
  // An empty file counts as missing and is not logged, unlike one that fails to decode.
  if (!bytes || bytes->empty()) return std::nullopt;
  auto image = platform::Png::Decode(*bytes);
  if (!image) {
    platform::Log::Error("CacheSystem: cached texture \"{}\" is not a PNG image: {}", name, image.Error());
    return std::nullopt;
  }
  return std::move(image).Value();
}

bool CacheSystem::FileExistInCache(std::string_view name, std::string_view extension) {
  const auto file = FilePath(name, extension);
  if (!file) return false;
  std::error_code error;
  // This overload reports a missing file through the error code instead of throwing, so absence
  // simply gives false.
  const auto size = std::filesystem::file_size(*file, error);
  return !error && size > 0;
}
