#pragma once
#include <string>
#include <string_view>

#include "platform/data/Bytes.h"
#include "platform/data/DataResult.h"

namespace platform {

// Base64 with the standard alphabet and '=' padding (RFC 4648 section 4).
class Base64 {
 public:
  static std::string Encode(ByteView bytes);
  static std::string Encode(std::string_view text) { return Encode(AsBytes(text)); }

  // Whitespace (space, tab, CR, LF) anywhere is skipped; anything else outside the alphabet,
  // misplaced padding or a length that is not a multiple of four is a failure.
  static DataResult<Bytes> Decode(std::string_view text);
  static DataResult<std::string> DecodeText(std::string_view text);
};

}  // namespace platform
