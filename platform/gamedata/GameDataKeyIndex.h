#pragma once
// Internal: the records by key, an open-addressing table over the record list (the keys are
// views into the document), built once per document.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gamedata/GameDataRecord.h"

namespace platform {

class GameDataKeyIndex {
 public:
  static constexpr uint32_t None = UINT32_MAX;

  // Indexes the records, given the Hash of each one's key (taken while the key was read);
  // when two share a key, returns the index of the later one (and the index is incomplete),
  // else None.
  uint32_t Build(const std::vector<GameDataRecord>& records, std::span<const uint64_t> keyHashes);
  // The index of the record with the key, or None.
  uint32_t Find(const std::vector<GameDataRecord>& records, std::string_view key) const;

  static uint64_t Hash(std::string_view text);

 private:
  // A slot holds the record index + 1 in its low half (0 is free) and the high half of the
  // key's hash, so that a probe past other keys rarely reads their records.
  static constexpr uint64_t TagBits = 0xFFFFFFFF00000000ull;
  std::vector<uint64_t> slots_;
};

}  // namespace platform
