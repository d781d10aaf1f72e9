// Large blocks for multi-megabyte buffers: aligned for 2 MB pages, writable end to end, and
// freed with the alignment they were made with (a mismatch shows under the sanitizers).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/data/HugePages.h"

namespace platform {
namespace {

TEST(LargeBlockTest, BlocksOfEverySizeAreAlignedAndWritable) {
  constexpr size_t hugePage = size_t{2} << 20;
  for (size_t size : {size_t{1}, size_t{4096}, hugePage - 1, hugePage, 5 * hugePage + 123}) {
    LargeBlock block = AllocateLargeBlock(size);
    ASSERT_NE(block, nullptr) << size;
    const auto address = reinterpret_cast<uintptr_t>(block.get());
    EXPECT_EQ(address % (size >= hugePage ? hugePage : alignof(std::max_align_t)), 0u) << size;
    std::memset(block.get(), 0x5A, size);
    EXPECT_EQ(block[size - 1], 0x5A) << size;
  }
}

TEST(LargeBlockTest, AdviceOnAnyRangeLeavesTheContents) {
  // Unaligned, short and empty ranges included: the advice rounds inward and never faults.
  LargeBlock block = AllocateLargeBlock(size_t{6} << 20);
  ASSERT_NE(block, nullptr);
  std::memset(block.get(), 7, size_t{6} << 20);
  AdviseHugePages(block.get() + 12345, (size_t{4} << 20) + 1);
  AdviseHugePages(block.get() + 1, 100);
  AdviseHugePages(block.get(), 0);
  EXPECT_EQ(block[0], 7);
  EXPECT_EQ(block[(size_t{6} << 20) - 1], 7);
}

TEST(LargeBytesTest, CopiesKeepTheBytesAndEvenAnEmptyOneHasABlock) {
  for (size_t size : {size_t{0}, size_t{3}, (size_t{2} << 20) + 5}) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    const LargeBytes copy = LargeBytes::CopyOf(bytes);
    ASSERT_TRUE(copy) << size;
    ASSERT_EQ(copy.size(), size);
    EXPECT_TRUE(std::equal(copy.begin(), copy.end(), bytes.begin())) << size;
  }
}

}  // namespace
}  // namespace platform
