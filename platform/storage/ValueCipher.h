#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// Authenticated encryption of stored values (XChaCha20-Poly1305, a random nonce per value).
// The setting's key name is bound in as associated data, so a value copied under another key
// fails to open just as a tampered one does. The secret key never leaves this object: it is
// not logged, and it is wiped when the object goes.
class ValueCipher {
 public:
  static constexpr size_t keyBytes = 32;

  // Loads the key file, or creates it (owner-only rights, atomically) when there is none.
  // None, with an error logged, when the file is unusable or cannot be made.
  static std::optional<ValueCipher> FromKeyFile(const std::filesystem::path& keyFile);

  ValueCipher(ValueCipher&& other) noexcept;
  ValueCipher& operator=(ValueCipher&& other) noexcept;
  ValueCipher(const ValueCipher&) = delete;
  ValueCipher& operator=(const ValueCipher&) = delete;
  ~ValueCipher();

  // nonce || ciphertext || tag
  std::vector<uint8_t> Seal(std::string_view associated, std::span<const uint8_t> plain) const;
  // None when the bytes were not sealed by this key under this associated data.
  std::optional<std::vector<uint8_t>> Open(std::string_view associated, std::span<const uint8_t> sealed) const;

 private:
  ValueCipher() = default;
  std::array<uint8_t, keyBytes> key_{};
};

}  // namespace platform
