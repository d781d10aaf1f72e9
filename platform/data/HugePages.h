#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>

namespace platform {

// Asks the system to back the whole 2 MB pages inside [data, data + size) with large pages.
// Call it on a block of several megabytes before its first write: a fresh block otherwise
// costs one page fault per 4 kB (over a thousand for a 5 MB document), which on a virtual
// machine is dearer than filling the memory. Only advice: the block's contents and use do
// not change, and where the system has no such advice nothing happens.
void AdviseHugePages(void* data, size_t size);

// Frees a block of AllocateLargeBlock with the alignment it was made with.
struct LargeBlockFree {
  std::align_val_t alignment{alignof(std::max_align_t)};
  void operator()(uint8_t* block) const { ::operator delete[](block, alignment); }
};
using LargeBlock = std::unique_ptr<uint8_t[], LargeBlockFree>;

// Room for `size` bytes, left unwritten; a block of 2 MB or more starts on a 2 MB boundary
// and is advised as above, so every page of it can be a large one. Null when memory is short.
LargeBlock AllocateLargeBlock(size_t size);

// Bytes kept in the large block they were written into, such as an inflated document left in
// its inflate room: no copy to a buffer of their exact size. Past `size` the block is room
// that nothing reads; its pages are never touched.
class LargeBytes {
 public:
  LargeBytes() = default;
  LargeBytes(LargeBlock block, size_t size) : block_(std::move(block)), size_(size) {}
  // A copy in a block of its own.
  static LargeBytes CopyOf(std::span<const uint8_t> bytes);

  explicit operator bool() const { return block_ != nullptr; }
  uint8_t* data() { return block_.get(); }
  const uint8_t* data() const { return block_.get(); }
  size_t size() const { return size_; }
  const uint8_t* begin() const { return data(); }
  const uint8_t* end() const { return data() + size_; }
  operator std::span<const uint8_t>() const { return {data(), size_}; }

 private:
  LargeBlock block_;
  size_t size_ = 0;
};

}  // namespace platform
