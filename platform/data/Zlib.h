#pragma once
#include <cstddef>

#include "platform/data/Bytes.h"
#include "platform/data/DataResult.h"
#include "platform/data/HugePages.h"

namespace platform {

// zlib streams (RFC 1950: header, deflate data, Adler-32 trailer).
class Zlib {
 public:
  static constexpr int DefaultLevel = -1;  // zlib's default, level 6

  static Bytes Compress(ByteView data, int level = DefaultLevel);

  // Inflates one whole stream (libdeflate; zlib writes them). More than maxSize output bytes,
  // a truncated or corrupt stream, or bytes after the stream's end are failures; memory use
  // stays bounded by maxSize.
  static DataResult<Bytes> Decompress(ByteView stream, size_t maxSize);
  // The same, the output left in the room it was inflated into (a block larger than the
  // output, whose unused end is never touched): a reader that keeps a large output is spared
  // the copy out.
  static DataResult<LargeBytes> DecompressInPlace(ByteView stream, size_t maxSize);
};

}  // namespace platform
