#pragma once
// Reads the encoding WireWriter makes from an untrusted buffer. Every read is bounds-checked;
// the first failure (past the end, a count or string over the limits, an unknown type tag,
// a duplicate or non-value table key, nesting too deep) makes the reader failed for good:
// later reads return defaults and the caller checks Ok() once at the end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/realtime/wire/WireValue.h"

namespace platform {

class WireReader {
 public:
  WireReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t ReadU8();
  bool ReadBool();  // any byte but 0 and 1 fails
  int16_t ReadI16() { return static_cast<int16_t>(ReadLittleEndian(2)); }
  uint16_t ReadU16() { return static_cast<uint16_t>(ReadLittleEndian(2)); }
  int32_t ReadI32() { return static_cast<int32_t>(ReadLittleEndian(4)); }
  uint32_t ReadU32() { return static_cast<uint32_t>(ReadLittleEndian(4)); }
  int64_t ReadI64() { return static_cast<int64_t>(ReadLittleEndian(8)); }
  float ReadF32();
  double ReadF64();
  // maxBytes below the general string limit for names and ids.
  std::string ReadString(size_t maxBytes = SIZE_MAX);
  std::vector<uint8_t> ReadBytes();
  std::vector<std::string> ReadStringList(size_t maxBytesEach = SIZE_MAX);
  glm::vec2 ReadVector2();
  glm::vec3 ReadVector3();
  glm::quat ReadQuaternion();

  WireValue ReadValue();
  WireTable ReadTable();
  WireValue::ObjectArray ReadObjectArray();
  // Walks one object array without building it: validation of relayed payloads.
  void SkipObjectArray();

  // Marks the reader failed (a handler that finds a decoded field out of range).
  void Fail() { failed_ = true; }
  bool Ok() const { return !failed_; }
  // Ok and nothing left over: what a message decoder requires.
  bool Finished() const { return !failed_ && offset_ == size_; }
  size_t Offset() const { return offset_; }
  size_t Remaining() const { return failed_ ? 0 : size_ - offset_; }
  const uint8_t* Current() const { return data_ + offset_; }

 private:
  bool Take(size_t count, const uint8_t*& out);
  uint64_t ReadLittleEndian(int width);
  // A count of elements each at least minBytes long, within kMaxElements and what is left.
  size_t ReadCount(size_t minBytesEach);
  WireValue ReadValueAt(int depth);
  WireTable ReadTableAt(int depth);
  WireValue::ObjectArray ReadObjectArrayAt(int depth);
  void SkipObjectArrayAt(int depth);
  void SkipTableAt(int depth);
  void SkipValueAt(int depth);
  void SkipString(size_t maxBytes);

  const uint8_t* data_;
  size_t size_;
  size_t offset_ = 0;
  bool failed_ = false;
};

}  // namespace platform
