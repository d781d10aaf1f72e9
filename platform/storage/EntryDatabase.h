#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One SQLite file with one table of (key, value bytes) rows. Journal in WAL mode: a committed
// transaction survives a crash of the process. Every statement is prepared once and takes
// its key and value as bound parameters, never as SQL text.
class EntryDatabase {
 public:
  using RowVisitor = std::function<void(std::string_view key, std::span<const uint8_t> value)>;

  // None, with an error logged, when the file cannot be opened or is not a database.
  static std::unique_ptr<EntryDatabase> Open(const std::filesystem::path& file);
  ~EntryDatabase();
  EntryDatabase(const EntryDatabase&) = delete;
  EntryDatabase& operator=(const EntryDatabase&) = delete;

  bool ReadAll(const RowVisitor& visit);

  // A write transaction: Begin, any Put/Remove/RemoveAll, then Commit or Rollback.
  bool Begin();
  bool Put(std::string_view key, std::span<const uint8_t> value);
  bool Remove(std::string_view key);
  bool RemoveAll();
  bool Commit();
  void Rollback();

  const std::filesystem::path& File() const { return file_; }

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  EntryDatabase(sqlite3* db, std::filesystem::path file);
  bool Execute(const char* sql);
  bool Prepare(Statement& statement, const char* sql);
  bool Run(const Statement& statement, const char* what);

  sqlite3* db_;
  std::filesystem::path file_;
  Statement selectAll_, upsert_, remove_, removeAll_, begin_, commit_, rollback_;
};

}  // namespace platform
