#include "server/userdata/catalog/ItemListArena.h"

#include <algorithm>

namespace Data::Core {

namespace {

constexpr size_t kBlockBytes = 64 * 1024;  // some hundred lists a block
thread_local ItemListArena* current = nullptr;

}  // namespace

ItemListArena* ItemListArena::Current() { return current; }

ItemListArena::Scope::Scope(ItemListArena& arena) : previous_(current) { current = &arena; }
ItemListArena::Scope::~Scope() { current = previous_; }

void* ItemListArena::AllocateBytes(size_t bytes, size_t alignment) {
  // Blocks come from new[], aligned for every value type; offsets keep that alignment.
  size_t start = (used_ + alignment - 1) & ~(alignment - 1);
  if (blocks_.empty() || start + bytes > capacity_) {
    capacity_ = std::max(kBlockBytes, bytes);
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(capacity_));
    start = 0;
  }
  used_ = start + bytes;
  return blocks_.back().get() + start;
}

}  // namespace Data::Core
