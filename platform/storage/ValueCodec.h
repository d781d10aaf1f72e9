#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

// One stored setting: the value together with the type it was written with.
using StoredValue = std::variant<int32_t, float, std::string, bool, int64_t, glm::vec2>;

// The byte form of a StoredValue in the database: one type byte, then the value in little
// endian (text as its bytes). Decode refuses anything Encode cannot have written.
class ValueCodec {
 public:
  static std::vector<uint8_t> Encode(const StoredValue& value);
  static std::optional<StoredValue> Decode(std::span<const uint8_t> bytes);
};

}  // namespace platform
