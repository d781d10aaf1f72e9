#pragma once
// Internal: the records by key, an open-addressing table over the record list (the keys are
// views into the document), built once per document.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gamedata/GameDataRecord.h"

namespace platform {

class GameDataKeyIndex {
 public:
  static constexpr uint32_t None = UINT32_MAX;

  // Indexes the records; when two share a key, returns the index of the later one (and the
  // index is incomplete), else None.
  uint32_t Build(const std::vector<GameDataRecord>& records);
  // The index of the record with the key, or None.
  uint32_t Find(const std::vector<GameDataRecord>& records, std::string_view key) const;

  static uint64_t Hash(std::string_view text);

 private:
  std::vector<uint32_t> slots_;  // record index + 1; 0 is free
};

}  // namespace platform
