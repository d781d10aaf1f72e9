#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Cryptographically strong random bytes (libsodium). Initialize() runs the library's set-up
// once per process; every user of libsodium in the program calls it before anything else.
class SecureRandom {
 public:
  // False (and an error logged once) when the library cannot start; nothing random is usable then.
  static bool Initialize();
  // Fills `out`; requires a successful Initialize().
  static void Fill(std::span<uint8_t> out);
  // `byteCount` random bytes as lowercase hex; empty when Initialize() fails.
  static std::string HexString(size_t byteCount);
};

}  // namespace platform
