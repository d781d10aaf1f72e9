#include "platform/gamedata/GameDataKeyIndex.h"

#include <bit>
#include <cstring>

namespace platform {

// Eight bytes at a time with a multiply-fold; keys are short and come from our own data, but
// a bad mix only slows lookups, it never breaks them.
uint64_t GameDataKeyIndex::Hash(std::string_view text) {
  uint64_t hash = 0x9E3779B97F4A7C15ull ^ text.size();
  size_t pos = 0;
  for (; pos + 8 <= text.size(); pos += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + pos, 8);
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 32;
  }
  uint64_t rest = 0;
  std::memcpy(&rest, text.data() + pos, text.size() - pos);
  hash = (hash ^ rest) * 0xC4CEB9FE1A85EC53ull;
  return hash ^ (hash >> 29);
}

uint32_t GameDataKeyIndex::Build(const std::vector<GameDataRecord>& records) {
  slots_.assign(std::bit_ceil(records.size() * 2 + 2), 0);
  const size_t mask = slots_.size() - 1;
  for (uint32_t index = 0; index < records.size(); ++index) {
    std::string_view key = records[index].Key();
    size_t slot = Hash(key) & mask;
    while (slots_[slot] != 0) {
      if (records[slots_[slot] - 1].Key() == key) return index;
      slot = (slot + 1) & mask;
    }
    slots_[slot] = index + 1;
  }
  return None;
}

uint32_t GameDataKeyIndex::Find(const std::vector<GameDataRecord>& records, std::string_view key) const {
  if (slots_.empty()) return None;
  const size_t mask = slots_.size() - 1;
  for (size_t slot = Hash(key) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    if (records[slots_[slot] - 1].Key() == key) return slots_[slot] - 1;
  }
  return None;
}

}  // namespace platform
