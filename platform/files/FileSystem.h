#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Who may read a file that we create.
enum class FileAccess {
  Shared,     // the usual rights (0666 less the process umask)
  OwnerOnly,  // 0600: key material and the like
};

enum class CreateResult { Created, AlreadyExists, Failed };

// Whole-file operations. Missing files are an ordinary answer (none, empty, false), not an
// error; real failures (permissions, full disk, a folder where a file should be) are logged.
class FileSystem {
 public:
  static std::optional<std::string> ReadText(const std::filesystem::path& file);
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file);

  // Replaces `file` atomically: writes a temporary sibling, syncs it to disk and renames it
  // over the target, so a crash leaves the old content or the new one. Missing parent folders
  // are created. On failure the target is untouched and no temporary file is left.
  static bool WriteAtomic(const std::filesystem::path& file, std::string_view content,
                          FileAccess access = FileAccess::Shared);
  static bool WriteAtomic(const std::filesystem::path& file, std::span<const uint8_t> content,
                          FileAccess access = FileAccess::Shared);

  // Like WriteAtomic, but never replaces an existing file: when two writers race, exactly one
  // creates it and the other sees AlreadyExists. The file appears complete or not at all.
  static CreateResult CreateNew(const std::filesystem::path& file, std::span<const uint8_t> content,
                                FileAccess access = FileAccess::Shared);

  // True when no file is left at `file` (deleted, or there was none). Refuses folders.
  static bool Delete(const std::filesystem::path& file);

  // The regular files directly inside `folder`, sorted by name; empty when it does not exist.
  static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

  // Creates `folder` and its missing parents; true when it exists as a folder afterwards.
  static bool CreateFolders(const std::filesystem::path& folder);

  static bool Exists(const std::filesystem::path& path);
};

}  // namespace platform
