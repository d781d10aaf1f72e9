#pragma once
// A room's password, kept only as a keyed digest (a fresh random key per room) and compared
// in constant time: the server never holds or logs it in the clear.
#include <array>
#include <cstdint>
#include <string_view>

namespace peers {

class RoomPassword {
 public:
  RoomPassword() = default;  // none: every attempt matches
  explicit RoomPassword(std::string_view password);

  bool IsSet() const { return isSet_; }
  bool Matches(std::string_view attempt) const;

 private:
  static constexpr size_t kDigestBytes = 32;
  static constexpr size_t kKeyBytes = 32;
  std::array<uint8_t, kDigestBytes> Digest(std::string_view text) const;

  bool isSet_ = false;
  std::array<uint8_t, kKeyBytes> key_{};
  std::array<uint8_t, kDigestBytes> digest_{};
};

}  // namespace peers
