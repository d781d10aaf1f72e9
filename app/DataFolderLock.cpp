#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace {

// The pid a lock file names, 0 when it names none.
pid_t ReadHolder(int fd) {
  char text[32] = {};
  const ssize_t n = pread(fd, text, sizeof(text) - 1, 0);
  if (n <= 0) return 0;
  const long pid = std::strtol(text, nullptr, 10);
  return pid > 0 ? static_cast<pid_t>(pid) : 0;
}

}  // namespace

bool DataFolderLock::Acquire(const std::filesystem::path& folder) {
  Release();
  error_.clear();
  holder_ = 0;
  const std::filesystem::path file = folder / FileName;
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error_ = fmt::format("cannot open the lock file {}: {}", file.string(), strerror(errno));
    return false;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int lockError = errno;
    holder_ = ReadHolder(fd);
    close(fd);
    if (lockError == EWOULDBLOCK) {
      error_ = holder_ > 0 ? fmt::format("the data folder {} is in use by another client (process {})",
                                         folder.string(), holder_)
                           : fmt::format("the data folder {} is in use by another client", folder.string());
    } else {
      error_ = fmt::format("cannot lock {}: {}", file.string(), strerror(lockError));
    }
    return false;
  }
  // Ours now; a pid left in the file is a run that ended without a word.
  if (const pid_t stale = ReadHolder(fd); stale > 0 && stale != getpid()) {
    platform::Log::Info("client: the data folder's lock of process {} was left behind; taken over", stale);
  }
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
    platform::Log::Warning("client: cannot write the process id into {}", file.string());
  }
  fd_ = fd;
  return true;
}

void DataFolderLock::Release() {
  if (fd_ < 0) return;
  // Emptied first: a file that still names a process is one that ended without releasing.
  if (ftruncate(fd_, 0) != 0) platform::Log::Warning("client: cannot empty the data folder's lock file");
  flock(fd_, LOCK_UN);
  close(fd_);
  fd_ = -1;
}
