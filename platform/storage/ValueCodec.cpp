/*
 * Turns a StoredValue into a type byte plus payload and back. Encode visits the variant and writes
 * the byte for the alternative it holds; Decode switches on that byte, checks the payload and
 * rebuilds the same alternative. Numbers go through the little-endian helpers, so the stored bytes
 * do not depend on the machine's byte order. A new type needs an enum number, a lambda in Encode
 * and a case in Decode with the same layout.
 */
#include "platform/storage/ValueCodec.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

// The type byte; its numbers are part of the file format and never change.
enum class ValueType : uint8_t { Int = 1, Float = 2, Text = 3, Bool = 4, Long = 5, Vector2 = 6 };

// Merges the lambdas into one callable for std::visit. Each alternative has a lambda taking its
// exact type, which overload resolution prefers to a conversion such as bool to int32_t.
template <typename... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;  // clang 14 does not deduce aggregate bases by itself

// Lowest byte first: 300 in 4 bytes becomes 2C 01 00 00.
void PutLittleEndian(std::vector<uint8_t>& out, uint64_t value, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t GetLittleEndian(std::span<const uint8_t> in, size_t bytes) {
  uint64_t value = 0;
  // Widened before the shift: a uint8_t promotes only to int, too narrow for the shifts of up to
  // 56 bits that 8-byte values need.
  for (size_t i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(in[i]) << (8 * i);
  return value;
}

// Stores the bit pattern, not a rounded number: 1.0f is 0x3F800000, written as 00 00 80 3F, and
// comes back bit for bit.
void PutFloat(std::vector<uint8_t>& out, float value) { PutLittleEndian(out, std::bit_cast<uint32_t>(value), 4); }
float GetFloat(std::span<const uint8_t> in) { return std::bit_cast<float>(static_cast<uint32_t>(GetLittleEndian(in, 4))); }

}  // namespace

std::vector<uint8_t> ValueCodec::Encode(const StoredValue& value) {
  std::vector<uint8_t> out;
  auto tag = [&](ValueType type) { out.push_back(static_cast<uint8_t>(type)); };
  std::visit(Overloaded{
                 [&](int32_t v) {
                   tag(ValueType::Int);
                   PutLittleEndian(out, static_cast<uint32_t>(v), 4);
                 },
                 [&](float v) {
                   tag(ValueType::Float);
                   PutFloat(out, v);
                 },
                 [&](const std::string& v) {
                   out.resize(1 + v.size());  // sized at once: insert after push_back trips a GCC 12 false warning
                   out[0] = static_cast<uint8_t>(ValueType::Text);
                   std::copy(v.begin(), v.end(), out.begin() + 1);
                 },
                 [&](bool v) {
                   tag(ValueType::Bool);
                   out.push_back(v ? 1 : 0);
                 },
                 [&](int64_t v) {
                   tag(ValueType::Long);
                   PutLittleEndian(out, static_cast<uint64_t>(v), 8);
                 },
                 [&](glm::vec2 v) {
                   tag(ValueType::Vector2);
                   PutFloat(out, v.x);
                   PutFloat(out, v.y);
                 },
             },
             value);
  return out;
}

std::optional<StoredValue> ValueCodec::Decode(std::span<const uint8_t> bytes) {
  // subspan(1) needs at least one byte, so this test has to come first.
  if (bytes.empty()) return std::nullopt;
  const auto payload = bytes.subspan(1);
  switch (static_cast<ValueType>(bytes[0])) {
    case ValueType::Int:
      if (payload.size() != 4) return std::nullopt;
      return StoredValue(std::in_place_type<int32_t>, static_cast<int32_t>(static_cast<uint32_t>(GetLittleEndian(payload, 4))));
    case ValueType::Float:
      if (payload.size() != 4) return std::nullopt;
      return StoredValue(std::in_place_type<float>, GetFloat(payload));
    case ValueType::Text:
      // Any payload length is valid here; a type byte alone gives an empty string.
      return StoredValue(std::in_place_type<std::string>, payload.begin(), payload.end());
    case ValueType::Bool:
      if (payload.size() != 1 || payload[0] > 1) return std::nullopt;
      return StoredValue(std::in_place_type<bool>, payload[0] == 1);
    case ValueType::Long:
      if (payload.size() != 8) return std::nullopt;
      return StoredValue(std::in_place_type<int64_t>, static_cast<int64_t>(GetLittleEndian(payload, 8)));
    case ValueType::Vector2:
      if (payload.size() != 8) return std::nullopt;
      return StoredValue(std::in_place_type<glm::vec2>, GetFloat(payload), GetFloat(payload.subspan(4)));
  }
  // Reached when the type byte matches no enumerator.
  return std::nullopt;
}

}  // namespace platform
