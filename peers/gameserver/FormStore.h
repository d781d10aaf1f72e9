#pragma once
#include <filesystem>
#include <mutex>
#include <vector>

#include "peers/gameserver/RecordedForm.h"

struct sqlite3;

namespace peers {

// The peer's SQLite database of received forms: "gameserver.sqlite" in a data folder (WAL), or
// in memory. Thread-safe: the server's handler threads record while tests read.
class FormStore {
 public:
  FormStore() = default;
  ~FormStore();
  FormStore(const FormStore&) = delete;
  FormStore& operator=(const FormStore&) = delete;

  // An empty folder means in memory. Closes what was open before. False (and logged) on failure.
  bool Open(const std::filesystem::path& dataDir);
  void Close();

  bool Record(const RecordedForm& form);
  std::vector<RecordedForm> All() const;
  void Clear();

 private:
  bool Execute(const char* sql) const;

  mutable std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace peers
