/*
 * Encrypts and decrypts single setting values with libsodium under one 32-byte key. FromKeyFile is
 * the way to obtain a cipher, since the default constructor is private; the key is either newly
 * drawn or read from the file. Seal and Open are inverses that share a byte layout and the
 * associated text, so a change to one needs the same change in the other. A move wipes its source,
 * so the key is not left behind in the old object.
 */
#include "platform/storage/ValueCipher.h"

#include <sodium.h>

#include "platform/files/FileSystem.h"
#include "platform/files/SecureRandom.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr size_t nonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t tagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
static_assert(ValueCipher::keyBytes == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

const unsigned char* AsUnsigned(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

// A candidate key is drawn first and offered to CreateNew, which leaves no gap between looking for
// the file and making it. When the file already exists, the stored key overwrites the candidate.
std::optional<ValueCipher> ValueCipher::FromKeyFile(const std::filesystem::path& keyFile) {
  if (!SecureRandom::Initialize()) return std::nullopt;
  ValueCipher cipher;
  SecureRandom::Fill(cipher.key_);
  switch (FileSystem::CreateNew(keyFile, cipher.key_, FileAccess::OwnerOnly)) {
    case CreateResult::Created: return cipher;
    case CreateResult::Failed: Log::Error("ValueCipher: cannot create the key file {}", keyFile.string()); return std::nullopt;
    case CreateResult::AlreadyExists: break;
  }
  auto bytes = FileSystem::ReadBytes(keyFile);
  if (!bytes || bytes->size() != keyBytes) {
    Log::Error("ValueCipher: the key file {} is unreadable or not a key", keyFile.string());
    if (bytes) sodium_memzero(bytes->data(), bytes->size());
    return std::nullopt;
  }
  std::copy(bytes->begin(), bytes->end(), cipher.key_.begin());
  sodium_memzero(bytes->data(), bytes->size());
  return cipher;
}

ValueCipher::ValueCipher(ValueCipher&& other) noexcept : key_(other.key_) {
  sodium_memzero(other.key_.data(), other.key_.size());
}

ValueCipher& ValueCipher::operator=(ValueCipher&& other) noexcept {
  if (this != &other) {
    key_ = other.key_;
    sodium_memzero(other.key_.data(), other.key_.size());
  }
  return *this;
}

ValueCipher::~ValueCipher() { sodium_memzero(key_.data(), key_.size()); }

std::vector<uint8_t> ValueCipher::Seal(std::string_view associated, std::span<const uint8_t> plain) const {
  // With a 24-byte nonce and a 16-byte tag, a 5-byte value seals to 24 + 5 + 16 = 45 bytes.
  std::vector<uint8_t> sealed(nonceBytes + plain.size() + tagBytes);
  // A nonce must not repeat under one key, so each call draws a new one; sealing the same value
  // twice gives different bytes.
  SecureRandom::Fill(std::span(sealed).first(nonceBytes));
  unsigned long long sealedLength = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + nonceBytes, &sealedLength, plain.data(), plain.size(),
                                             AsUnsigned(associated), associated.size(), nullptr, sealed.data(),
                                             key_.data());
  sealed.resize(nonceBytes + sealedLength);
  return sealed;
}

std::optional<std::vector<uint8_t>> ValueCipher::Open(std::string_view associated,
                                                      std::span<const uint8_t> sealed) const {
  // Must come before the subtraction below, which is unsigned and would wrap to a huge size.
  // Exactly 40 bytes can still open, to an empty value.
  if (sealed.size() < nonceBytes + tagBytes) return std::nullopt;
  std::vector<uint8_t> plain(sealed.size() - nonceBytes - tagBytes);
  unsigned long long plainLength = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainLength, nullptr, sealed.data() + nonceBytes,
                                                 sealed.size() - nonceBytes, AsUnsigned(associated), associated.size(),
                                                 sealed.data(), key_.data()) != 0) {
    return std::nullopt;
  }
  plain.resize(plainLength);
  return plain;
}

}  // namespace platform
