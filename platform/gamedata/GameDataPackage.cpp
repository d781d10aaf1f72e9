/*
 * Packing compresses and then encodes; unpacking undoes the two steps in reverse and stops at the
 * first that fails, passing on its error behind a common prefix. The size limit applies to the
 * inflated document, not to the text.
 */
#include "platform/gamedata/GameDataPackage.h"

#include "platform/data/Base64.h"
#include "platform/data/Zlib.h"

namespace platform {

std::string GameDataPackage::Pack(std::string_view document) {
  return Base64::Encode(Zlib::Compress(AsBytes(document)));
}

DataResult<LargeBytes> GameDataPackage::Unpack(std::string_view text, size_t maxSize) {
  auto stream = Base64::Decode(text);
  if (!stream) return DataResult<LargeBytes>::Failure("game data package: " + stream.Error());
  auto document = Zlib::DecompressInPlace(stream.Value(), maxSize);
  if (!document) return DataResult<LargeBytes>::Failure("game data package: " + document.Error());
  return document;
}

}  // namespace platform
