#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/HugePages.h"
#include "platform/data/DataResult.h"
#include "platform/gamedata/GameDataRecord.h"

namespace platform {

struct GameDataContents;

// Records parsed from a game-data document. The document (UTF-8, LF or CRLF lines):
//
//   # a comment line; blank lines are skipped too
//   @PlayerGuns Weapon_23        a record: '@', the schema (no spaces), one space, the key
//   ItemID=23                    a field: name '=' value; the name is trimmed of spaces and
//   Name=AK-47                   tabs, the value is kept exactly as written
//   Damage=10                    a per-level value: the first line after '=', every further
//   |20                          line as a continuation line starting with '|'
//   |30                          (so Damage reads "10\n20\n30")
//
// Keys are unique across the whole store; field names are unique within a record and must
// not start with '_' (reserved for the store's own fields). Anything else is an error that
// names the line. Records, keys and fields keep document order.
class GameDataStore {
 public:
  // The document is kept by the store (a text given as a view is copied once) and read
  // without copying values out of it.
  static DataResult<GameDataStore> Parse(LargeBytes document);
  static DataResult<GameDataStore> Parse(std::string_view document);

  GameDataStore();
  ~GameDataStore();
  GameDataStore(GameDataStore&&) noexcept;
  GameDataStore& operator=(GameDataStore&&) noexcept;

  // The record with exactly this key, or null.
  const GameDataRecord* Find(std::string_view key) const;
  // The keys of a schema's records in document order; empty for an unknown schema.
  std::vector<std::string_view> Keys(std::string_view schema) const;
  // A schema's records in document order; empty for an unknown schema.
  std::span<const GameDataRecord* const> Records(std::string_view schema) const;
  // Every record in document order.
  std::span<const GameDataRecord> AllRecords() const;
  // The schema names in order of their first record.
  std::vector<std::string_view> Schemas() const;

  size_t Size() const;
  bool Empty() const { return Size() == 0; }

 private:
  explicit GameDataStore(std::unique_ptr<GameDataContents> contents);
  std::unique_ptr<GameDataContents> contents_;
};

// The program's store, filled by the game-data download and read by the item reads.
GameDataStore& SharedGameData();
// Replaces the program's store with the document's records and returns true; a malformed
// document is logged, leaves the store as it was and returns false.
bool LoadSharedGameData(LargeBytes document);
bool LoadSharedGameData(std::string_view document);
// Empties the program's store (tests, a new run).
void ResetSharedGameData();

}  // namespace platform
