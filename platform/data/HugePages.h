#pragma once
#include <cstddef>

namespace platform {

// Asks the system to back the whole 2 MB pages inside [data, data + size) with large pages.
// Call it on a block of several megabytes before its first write: a fresh block otherwise
// costs one page fault per 4 kB (over a thousand for a 5 MB document), which on a virtual
// machine is dearer than filling the memory. Only advice: the block's contents and use do
// not change, and where the system has no such advice nothing happens.
void AdviseHugePages(void* data, size_t size);

}  // namespace platform
