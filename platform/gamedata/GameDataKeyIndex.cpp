/*
 * Maps keys to record positions with linear probing over a table whose size is a power of two. The
 * low bits of a key's hash choose the first slot and its high half is stored there as a tag. Build
 * and Find must walk the same probe order, and Find needs the record list that Build was given,
 * since slots hold positions and not keys.
 */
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
  // Copies the last 0 to 7 bytes; the rest of the word stays zero.
  std::memcpy(&rest, text.data() + pos, text.size() - pos);
  hash = (hash ^ rest) * 0xC4CEB9FE1A85EC53ull;
  return hash ^ (hash >> 29);
}

uint32_t GameDataKeyIndex::Build(const std::vector<GameDataRecord>& records, std::span<const uint64_t> keyHashes) {
  // Three records ask for 8 slots and get 8. More than half of the slots stay free, so each probe
  // ends at an empty one, even with no records.
  slots_.assign(std::bit_ceil(records.size() * 2 + 2), 0);
  const size_t mask = slots_.size() - 1;
  for (uint32_t index = 0; index < records.size(); ++index) {
    std::string_view key = records[index].Key();
    const uint64_t hash = keyHashes[index];
    const uint64_t tag = hash & TagBits;
    size_t slot = hash & mask;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
      const uint64_t entry = slots_[slot];
      if ((entry & TagBits) == tag && records[(entry & ~TagBits) - 1].Key() == key) return index;
    }
    // Record 0 is stored as 1, since 0 marks a free slot.
    slots_[slot] = tag | (index + 1);
  }
  return None;
}

uint32_t GameDataKeyIndex::Find(const std::vector<GameDataRecord>& records, std::string_view key) const {
  // Before Build there are no slots, and the mask would be meaningless.
  if (slots_.empty()) return None;
  const size_t mask = slots_.size() - 1;
  const uint64_t hash = Hash(key);
  const uint64_t tag = hash & TagBits;
  for (size_t slot = hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const uint64_t entry = slots_[slot];
    const uint32_t index = static_cast<uint32_t>(entry & ~TagBits) - 1;
    if ((entry & TagBits) == tag && records[index].Key() == key) return index;
  }
  return None;
}

}  // namespace platform
