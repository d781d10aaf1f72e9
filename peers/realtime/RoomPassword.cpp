#include "peers/realtime/RoomPassword.h"

#include <sodium.h>

#include "platform/log/Log.h"

namespace peers {

RoomPassword::RoomPassword(std::string_view password) : isSet_(!password.empty()) {
  if (!isSet_) return;
  // Idempotent and thread-safe; it fails only without a source of randomness, and then
  // the key stays zero: still a digest, only an unkeyed one.
  if (sodium_init() < 0) platform::Log::Warning("roomserver: libsodium failed to start");
  else randombytes_buf(key_.data(), key_.size());
  digest_ = Digest(password);
}

std::array<uint8_t, RoomPassword::kDigestBytes> RoomPassword::Digest(std::string_view text) const {
  std::array<uint8_t, kDigestBytes> out{};
  crypto_generichash(out.data(), out.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                     key_.data(), key_.size());
  return out;
}

bool RoomPassword::Matches(std::string_view attempt) const {
  if (!isSet_) return true;
  auto digest = Digest(attempt);
  return sodium_memcmp(digest.data(), digest_.data(), digest.size()) == 0;
}

}  // namespace peers
