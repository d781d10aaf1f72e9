#include "platform/data/HugePages.h"

#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace platform {
namespace {
constexpr size_t kHugePage = size_t{2} << 20;
}  // namespace

void AdviseHugePages(void* data, size_t size) {
#if defined(MADV_HUGEPAGE)
  const uintptr_t start = reinterpret_cast<uintptr_t>(data);
  if (size < kHugePage || start > UINTPTR_MAX - size) return;
  const uintptr_t first = (start + kHugePage - 1) & ~uintptr_t{kHugePage - 1};
  const uintptr_t last = (start + size) & ~uintptr_t{kHugePage - 1};
  // A refusal (no large pages configured) leaves ordinary pages, which is fine.
  if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)data;
  (void)size;
#endif
}

LargeBlock AllocateLargeBlock(size_t size) {
  const std::align_val_t alignment{size >= kHugePage ? kHugePage : alignof(std::max_align_t)};
  LargeBlock block(static_cast<uint8_t*>(::operator new[](size, alignment, std::nothrow)), LargeBlockFree{alignment});
  if (block) AdviseHugePages(block.get(), size);
  return block;
}

LargeBytes LargeBytes::CopyOf(std::span<const uint8_t> bytes) {
  // One byte of room at least, so that even an empty copy has a block.
  LargeBlock block = AllocateLargeBlock(bytes.empty() ? 1 : bytes.size());
  if (!block) throw std::bad_alloc();
  if (!bytes.empty()) std::memcpy(block.get(), bytes.data(), bytes.size());
  return {std::move(block), bytes.size()};
}

}  // namespace platform
