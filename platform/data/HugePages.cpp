#include "platform/data/HugePages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace platform {

void AdviseHugePages(void* data, size_t size) {
#if defined(MADV_HUGEPAGE)
  constexpr uintptr_t hugePage = uintptr_t{2} << 20;
  const uintptr_t start = reinterpret_cast<uintptr_t>(data);
  if (size < hugePage || start > UINTPTR_MAX - size) return;
  const uintptr_t first = (start + hugePage - 1) & ~(hugePage - 1);
  const uintptr_t last = (start + size) & ~(hugePage - 1);
  // A refusal (no large pages configured) leaves ordinary pages, which is fine.
  if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)data;
  (void)size;
#endif
}

}  // namespace platform
