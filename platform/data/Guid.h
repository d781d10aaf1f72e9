#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A 128-bit id. Text form: 36 characters "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", lower case,
// the bytes in text order. The default value is the empty (all-zero) id.
struct Guid {
  std::array<uint8_t, 16> bytes{};

  // Random version 4 (RFC 4122): "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", y in 8, 9, a, b.
  static Guid NewGuid();
  // Accepts exactly the hyphenated form, either case.
  static std::optional<Guid> Parse(std::string_view text);

  std::string ToString() const;
  bool IsEmpty() const { return *this == Guid{}; }
  bool operator==(const Guid&) const = default;
};

}  // namespace platform
