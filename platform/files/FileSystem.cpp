/*
 * Reads, writes, lists and deletes whole files through POSIX calls and std::filesystem, turning
 * failures into return values and log lines. Both ways of writing share one path: the content goes
 * to a synced temporary file in the target's folder, which then gets the final name by rename
 * (replacing) or link (never replacing), and the folder is synced last. That order is what keeps a
 * half-written file from appearing under the final name. Both readers go through one loop that
 * reads to the end of the file.
 */
#include "platform/files/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/log/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

// Closes a POSIX descriptor when it goes out of scope.
class FileDescriptor {
 public:
  // Takes ownership of `fd`; a negative value from a failed open is accepted and never closed by
  // the destructor.
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Closes now and reports the result: close() can be the call that reports a failed write.
  bool Close() {
    int fd = fd_;
    // Cleared first, so the destructor cannot close the same number again after it has been given
    // to another file.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      // A signal came before any byte was written, so the same rest is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // write() may take less than it was given: if it takes 4 of 10 bytes, the next pass offers the
    // other 6.
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// A rename or link is only durable once the folder that holds the entry is synced.
void SyncFolder(const fs::path& folder) {
  // Best effort: the new name is already in place, so a failure here is not reported.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.IsOpen()) ::fsync(dir.Get());
}

fs::path FolderOf(const fs::path& file) {
  fs::path parent = file.parent_path();
  // A bare name such as "a.txt" has an empty parent, which can be neither created nor opened; "."
  // stands for the current folder.
  return parent.empty() ? fs::path(".") : parent;
}

// Writes `content` to a new temporary sibling of `file`, synced to disk. Empty path on failure.
fs::path WriteTemporarySibling(const fs::path& file, std::string_view content, FileAccess access) {
  static std::atomic<unsigned> counter{0};
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
  if (!FileSystem::CreateFolders(FolderOf(file))) return {};
  constexpr int attempts = 16;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    fs::path temporary = file;
    // The process id separates processes and the counter separates calls within one. Staying in
    // the target's folder matters because rename and link cannot cross file systems.
    temporary += fmt::format(".tmp-{}-{}", ::getpid(), counter++);
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!fd.IsOpen()) {
      // The name is taken, perhaps left by a dead process that had the same id; the next attempt
      // uses the next counter value.
      if (errno == EEXIST) continue;
      Log::Error("FileSystem: cannot create {}: {}", temporary.string(), ErrnoText(errno));
      return {};
    }
    // Without the sync before the rename, a crash could leave the final name on a file whose
    // content never reached the disk.
    bool ok = WriteAll(fd.Get(), content) && ::fsync(fd.Get()) == 0;
    int error = errno;
    // Close stands first so that it runs even when the write has already failed.
    ok = fd.Close() && ok;
    if (ok) return temporary;
    Log::Error("FileSystem: cannot write {}: {}", file.string(), ErrnoText(error));
    ::unlink(temporary.c_str());
    return {};
  }
  Log::Error("FileSystem: no free temporary name beside {}", file.string());
  return {};
}

std::string_view AsChars(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::optional<std::string> ReadWhole(const fs::path& file) {
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.IsOpen()) {
    // ENOTDIR means that a parent in the path is a file, so the wanted file is missing too and
    // nothing is logged.
    if (errno != ENOENT && errno != ENOTDIR) Log::Warning("FileSystem: cannot open {}: {}", file.string(), ErrnoText(errno));
    return std::nullopt;
  }
  struct stat info {};
  // A folder can be opened for reading, so the type is checked, on the open descriptor rather than
  // on the path.
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    Log::Warning("FileSystem: {} is not a regular file", file.string());
    return std::nullopt;
  }
  std::string content;
  // The size is only a hint for the allocation; the loop reads until read() returns 0, so a file
  // that grows meanwhile is still read to its end.
  content.reserve(static_cast<size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      Log::Warning("FileSystem: cannot read {}: {}", file.string(), ErrnoText(errno));
      return std::nullopt;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<size_t>(got));
  }
  return content;
}

}  // namespace

std::optional<std::string> FileSystem::ReadText(const fs::path& file) { return ReadWhole(file); }

std::optional<std::vector<uint8_t>> FileSystem::ReadBytes(const fs::path& file) {
  auto content = ReadWhole(file);
  if (!content) return std::nullopt;
  return std::vector<uint8_t>(content->begin(), content->end());
}

bool FileSystem::WriteAtomic(const fs::path& file, std::string_view content, FileAccess access) {
  fs::path temporary = WriteTemporarySibling(file, content, access);
  if (temporary.empty()) return false;
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    Log::Error("FileSystem: cannot replace {}: {}", file.string(), ErrnoText(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(FolderOf(file));
  return true;
}

bool FileSystem::WriteAtomic(const fs::path& file, std::span<const uint8_t> content, FileAccess access) {
  return WriteAtomic(file, AsChars(content), access);
}

CreateResult FileSystem::CreateNew(const fs::path& file, std::span<const uint8_t> content, FileAccess access) {
  fs::path temporary = WriteTemporarySibling(file, AsChars(content), access);
  if (temporary.empty()) return CreateResult::Failed;
  // link() fails when the target exists, which rename() would silently replace.
  int result = ::link(temporary.c_str(), file.c_str());
  // Saved at once, because the unlink below may change errno.
  int error = errno;
  ::unlink(temporary.c_str());
  if (result == 0) {
    SyncFolder(FolderOf(file));
    return CreateResult::Created;
  }
  if (error == EEXIST) return CreateResult::AlreadyExists;
  Log::Error("FileSystem: cannot create {}: {}", file.string(), ErrnoText(error));
  return CreateResult::Failed;
}

bool FileSystem::Delete(const fs::path& file) {
  std::error_code error;
  // symlink_status does not follow links, so a link to a folder is removed as a link and not
  // refused as a folder.
  auto status = fs::symlink_status(file, error);
  if (status.type() == fs::file_type::not_found) return true;
  if (status.type() == fs::file_type::directory) {
    Log::Error("FileSystem: refusing to delete the folder {}", file.string());
    return false;
  }
  // remove() returns false without an error when the file vanished after the check; that still
  // counts as deleted.
  if (!fs::remove(file, error) && error) {
    Log::Error("FileSystem: cannot delete {}: {}", file.string(), error.message());
    return false;
  }
  return true;
}

std::vector<fs::path> FileSystem::ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) {
    if (error != std::errc::no_such_file_or_directory) {
      Log::Warning("FileSystem: cannot list {}: {}", folder.string(), error.message());
    }
    return files;
  }
  while (it != fs::directory_iterator()) {
    std::error_code typeError;
    // An entry whose type cannot be read is skipped; its own error variable keeps it from ending
    // the listing.
    if (it->is_regular_file(typeError)) files.push_back(it->path());
    // The `++` operator would throw on failure; this form reports it, and the files found so far
    // are still returned.
    it.increment(error);
    if (error) {
      Log::Warning("FileSystem: listing {} stopped: {}", folder.string(), error.message());
      break;
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool FileSystem::CreateFolders(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  std::error_code statusError;
  // The state afterwards decides, not the result of the creation, so a folder that already existed
  // or that another process just made counts as success.
  if (fs::is_directory(folder, statusError)) return true;
  Log::Error("FileSystem: cannot create the folder {}: {}", folder.string(),
             error ? error.message() : std::string("a file is in the way"));
  return false;
}

bool FileSystem::Exists(const fs::path& path) {
  std::error_code error;
  // An error, such as a parent that may not be searched, also gives false.
  return fs::exists(path, error);
}

}  // namespace platform
