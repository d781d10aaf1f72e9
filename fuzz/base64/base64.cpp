// Outside text on its way to a map: base64 decode, then a capped zlib inflate, then JSON.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/data/Data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto bytes = platform::Base64::Decode(text);
  if (!bytes) return 0;
  // Unused low bits of the last symbol are not checked, so only this direction is exact.
  auto again = platform::Base64::Decode(platform::Base64::Encode(bytes.Value()));
  if (!again || again.Value() != bytes.Value()) __builtin_trap();
  auto inflated = platform::Zlib::Decompress(bytes.Value(), 1 << 20);
  if (!inflated) return 0;
  auto json = platform::JsonValue::Parse(platform::AsText(inflated.Value()));
  if (json) (void)json.Value().Dump();
  return 0;
}
