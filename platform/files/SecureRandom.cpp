#include "platform/files/SecureRandom.h"

#include <sodium.h>

#include <vector>

#include "platform/log/Log.h"

namespace platform {

bool SecureRandom::Initialize() {
  // A function-local static runs sodium_init exactly once, also with several threads.
  static const bool ready = [] {
    if (sodium_init() < 0) {
      Log::Error("SecureRandom: libsodium failed to initialise");
      return false;
    }
    return true;
  }();
  return ready;
}

void SecureRandom::Fill(std::span<uint8_t> out) { randombytes_buf(out.data(), out.size()); }

std::string SecureRandom::HexString(size_t byteCount) {
  if (!Initialize()) return {};
  std::vector<uint8_t> bytes(byteCount);
  Fill(bytes);
  std::string hex(byteCount * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  hex.pop_back();  // the terminating NUL
  return hex;
}

}  // namespace platform
