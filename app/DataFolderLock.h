#pragma once
// One run per data folder: a run holds an exclusive lock on a file in its data folder for its
// whole life, so that a second client started on the same folder (its settings, its account,
// its opponents' folders) refuses at once instead of overwriting the first run's state. The
// lock is the kernel's (flock): it goes with the process however the process ends, so the
// file left by a run that died is simply taken over. The file names the holder's process.
#include <sys/types.h>

#include <filesystem>
#include <string>

class DataFolderLock {
 public:
  static constexpr const char* FileName = "client.lock";

  DataFolderLock() = default;
  ~DataFolderLock() { Release(); }
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the folder's lock; false (with Error() saying why) when another run holds it or the
  // file cannot be made.
  bool Acquire(const std::filesystem::path& folder);
  void Release();
  bool Held() const { return fd_ >= 0; }
  const std::string& Error() const { return error_; }
  // The process named by the file of a lock that was held by someone else, 0 when unknown.
  pid_t Holder() const { return holder_; }

 private:
  int fd_ = -1;
  pid_t holder_ = 0;
  std::string error_;
};
