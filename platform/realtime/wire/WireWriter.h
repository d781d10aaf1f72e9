#pragma once
// Appends the wire encoding to a byte buffer: little-endian fixed-width numbers, strings and
// arrays as a 32-bit count then their content, values as a type tag then their payload.
// Writing never fails; the reader enforces the limits, so a sender that writes past them
// has its message dropped by the receiver (Size() lets a sender check first).
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/realtime/wire/WireValue.h"

namespace platform {

enum class WireMessageType : uint8_t;

class WireWriter {
 public:
  WireWriter() = default;
  explicit WireWriter(WireMessageType type) { WriteType(type); }

  void WriteType(WireMessageType type) { WriteU8(static_cast<uint8_t>(type)); }
  void WriteU8(uint8_t v) { bytes_.push_back(v); }
  void WriteBool(bool v) { WriteU8(v ? 1 : 0); }
  void WriteI16(int16_t v) { WriteLittleEndian(static_cast<uint16_t>(v), 2); }
  void WriteU16(uint16_t v) { WriteLittleEndian(v, 2); }
  void WriteI32(int32_t v) { WriteLittleEndian(static_cast<uint32_t>(v), 4); }
  void WriteU32(uint32_t v) { WriteLittleEndian(v, 4); }
  void WriteI64(int64_t v) { WriteLittleEndian(static_cast<uint64_t>(v), 8); }
  void WriteF32(float v);
  void WriteF64(double v);
  void WriteString(std::string_view v);
  void WriteBytes(const std::vector<uint8_t>& v);
  void WriteRaw(const uint8_t* data, size_t size) { bytes_.insert(bytes_.end(), data, data + size); }
  void WriteStringList(const std::vector<std::string>& v);
  void WriteVector2(const glm::vec2& v);
  void WriteVector3(const glm::vec3& v);
  void WriteQuaternion(const glm::quat& v);

  void WriteValue(const WireValue& value);
  void WriteTable(const WireTable& table);
  void WriteObjectArray(const WireValue::ObjectArray& values);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }
  size_t Size() const { return bytes_.size(); }
  void Clear() { bytes_.clear(); }

 private:
  void WriteLittleEndian(uint64_t v, int width);
  std::vector<uint8_t> bytes_;
};

}  // namespace platform
