#include "platform/data/HugePages.h"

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

}  // namespace platform
