#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/data/Bytes.h"
#include "platform/data/DataResult.h"
#include "platform/data/HugePages.h"

namespace platform {

// The served game-data file: the base64 text (standard alphabet) of a zlib stream of the
// UTF-8 document. The configuration host packs it; the client unpacks it.
class GameDataPackage {
 public:
  // Far above any real document; a file that inflates to more is refused, not allocated.
  static constexpr size_t MaxDocumentSize = 64u * 1024 * 1024;

  static std::string Pack(std::string_view document);
  // The document bytes, left in the room they were inflated into, or why the text is not a
  // package (not base64, not a zlib stream, inflating past maxSize).
  static DataResult<LargeBytes> Unpack(std::string_view text, size_t maxSize = MaxDocumentSize);
};

}  // namespace platform
