#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/Bytes.h"

namespace platform {

// MD5 digest (RFC 1321). Used for integrity checks of data, never for secrets.
class Md5 {
 public:
  using Digest = std::array<uint8_t, 16>;

  static Digest Compute(ByteView data);
  // 32 lower-case hexadecimal digits of the digest of the text's bytes.
  static std::string Hex(std::string_view text);
  static std::string ToHex(const Digest& digest);
};

}  // namespace platform
