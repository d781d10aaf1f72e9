#pragma once
// Opens one of the peer's SQLite files (in memory when no folder is given): serialised mode,
// a busy time-out, WAL and the caller's schema. Null (and an error in the log) on failure.
#include <sqlite3.h>

#include <filesystem>
#include <string_view>

namespace peers {

sqlite3* OpenSqliteFile(const std::filesystem::path& dataDir, std::string_view fileName, const char* schema);

}  // namespace peers
