/*
 * Decodes a message body from a borrowed byte range, moving an offset forward through
 * little-endian fields. Each read ends in Take, the one place that checks bounds and advances.
 * Failure is sticky: once failed_ is set, later reads consume nothing and give zero or empty
 * results, so callers can read a whole struct and check once at the end, as DecodeWireBody does
 * with Finished. Two parallel walks handle nested values: the Read functions build them, the Skip
 * functions only validate them. Both must accept the same bytes, so a rule changed in one belongs
 * in the other too.
 */
#include "platform/realtime/wire/WireReader.h"

#include <cmath>
#include <cstring>

#include "platform/realtime/wire/WireLimits.h"

namespace platform {

bool WireReader::Take(size_t count, const uint8_t*& out) {
  // Comparing with the bytes left, not adding count to offset_, keeps a huge count from wrapping
  // around; it relies on offset_ never passing size_.
  if (failed_ || count > size_ - offset_) {
    failed_ = true;
    return false;
  }
  // The pointer aims into the reader's buffer, so callers copy from it. On failure it is left
  // unset.
  out = data_ + offset_;
  offset_ += count;
  return true;
}

uint64_t WireReader::ReadLittleEndian(int width) {
  const uint8_t* p;
  if (!Take(static_cast<size_t>(width), p)) return 0;
  uint64_t v = 0;
  // Bytes 34 12 (hex) give 0x1234 on any host. The cast comes before the shift because shifting a
  // promoted int by 32 or more is undefined.
  for (int i = 0; i < width; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
  return v;
}

uint8_t WireReader::ReadU8() { return static_cast<uint8_t>(ReadLittleEndian(1)); }

bool WireReader::ReadBool() {
  uint8_t v = ReadU8();
  // Only 0 and 1 pass, so each bool has one encoding; the duplicate-key search in SkipTableAt
  // depends on that.
  if (v > 1) failed_ = true;
  return v == 1;
}

float WireReader::ReadF32() {
  uint32_t bits = ReadU32();
  float v;
  // Copies the bit pattern unchanged, so NaN and infinity pass here; only the vector and
  // quaternion readers reject them.
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

double WireReader::ReadF64() {
  uint64_t bits = ReadLittleEndian(8);
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// Checks an element count before anything is allocated for it. minBytesEach is the smallest
// encoding of one element: with 4, a count of 10 needs 40 bytes left, and 39 fail. A short message
// therefore cannot make a caller reserve a large array.
size_t WireReader::ReadCount(size_t minBytesEach) {
  uint32_t count = ReadU32();
  if (failed_) return 0;
  if (count > WireLimits::kMaxElements || count * minBytesEach > size_ - offset_) {
    failed_ = true;
    return 0;
  }
  return count;
}

std::string WireReader::ReadString(size_t maxBytes) {
  uint32_t length = ReadU32();
  if (failed_) return {};
  // The smaller of the two limits wins, so a caller can tighten the general limit but not raise
  // it.
  if (length > WireLimits::kMaxStringBytes || length > maxBytes) {
    failed_ = true;
    return {};
  }
  const uint8_t* p;
  if (!Take(length, p)) return {};
  return std::string(reinterpret_cast<const char*>(p), length);
}

std::vector<uint8_t> WireReader::ReadBytes() {
  uint32_t length = ReadU32();
  const uint8_t* p;
  // Byte arrays are bounded by the message size alone (custom types, map blobs).
  if (failed_ || !Take(length, p)) return {};
  return std::vector<uint8_t>(p, p + length);
}

std::vector<std::string> WireReader::ReadStringList(size_t maxBytesEach) {
  // Four bytes is an empty string: its length prefix alone.
  size_t count = ReadCount(4);
  std::vector<std::string> list;
  list.reserve(count);
  for (size_t i = 0; i < count && !failed_; ++i) list.push_back(ReadString(maxBytesEach));
  // Drops the strings read before the failure, so no partial list gets out.
  if (failed_) list.clear();
  return list;
}

// Geometry must be finite: a NaN position would poison transforms and physics.
glm::vec2 WireReader::ReadVector2() {
  // Braces guarantee that x is read before y; parentheses would leave the order of the two reads
  // open.
  glm::vec2 v{ReadF32(), ReadF32()};
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) failed_ = true;
  return failed_ ? glm::vec2(0.0f) : v;
}

glm::vec3 WireReader::ReadVector3() {
  // Named variables fix the read order, which constructor arguments in parentheses would not.
  float x = ReadF32(), y = ReadF32(), z = ReadF32();
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) failed_ = true;
  return failed_ ? glm::vec3(0.0f) : glm::vec3(x, y, z);
}

glm::quat WireReader::ReadQuaternion() {
  // On the wire w comes first, matching the constructor's argument order.
  float w = ReadF32(), x = ReadF32(), y = ReadF32(), z = ReadF32();
  if (!std::isfinite(w) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
    failed_ = true;
  }
  return failed_ ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : glm::quat(w, x, y, z);
}

WireValue WireReader::ReadValue() { return ReadValueAt(0); }
WireTable WireReader::ReadTable() { return ReadTableAt(0); }
WireValue::ObjectArray WireReader::ReadObjectArray() { return ReadObjectArrayAt(0); }

// A failed read returns the same null value as a real Null, so callers must look at failed_ to
// tell them apart. Depth grows only on entering an object array or table, which check it against
// kMaxDepth and so bound the recursion.
WireValue WireReader::ReadValueAt(int depth) {
  uint8_t tag = ReadU8();
  if (failed_) return {};
  switch (static_cast<WireType>(tag)) {
    case WireType::Null: return {};
    case WireType::Bool: return ReadBool();
    case WireType::Byte: return ReadU8();
    case WireType::Short: return ReadI16();
    case WireType::Int: return ReadI32();
    case WireType::Long: return ReadI64();
    case WireType::Float: return ReadF32();
    case WireType::Double: return ReadF64();
    case WireType::String: return ReadString();
    case WireType::ByteArray: return ReadBytes();
    case WireType::IntArray: {
      size_t count = ReadCount(4);
      std::vector<int32_t> values(count);
      // Needs no failure check: ReadCount has already confirmed 4 bytes for each element, and
      // gives 0 when it fails.
      for (size_t i = 0; i < count; ++i) values[i] = ReadI32();
      return values;
    }
    case WireType::StringArray: return ReadStringList();
    case WireType::ObjectArray: return ReadObjectArrayAt(depth + 1);
    case WireType::Table: return ReadTableAt(depth + 1);
    case WireType::Vector2: return ReadVector2();
    case WireType::Vector3: return ReadVector3();
    case WireType::Quaternion: return ReadQuaternion();
    case WireType::Custom: {
      WireCustom custom;
      custom.code = ReadU8();
      custom.bytes = ReadBytes();
      return custom;
    }
  }
  // Reached only by a tag that matches no case.
  failed_ = true;
  return {};
}

WireTable WireReader::ReadTableAt(int depth) {
  if (depth > WireLimits::kMaxDepth) {
    failed_ = true;
    return {};
  }
  // The smallest entry is two bytes, one tag for the key and one for the value.
  size_t count = ReadCount(2);
  if (count > WireLimits::kMaxTableEntries) failed_ = true;
  WireTable table;
  for (size_t i = 0; i < count && !failed_; ++i) {
    WireValue key = ReadValueAt(depth);
    WireValue value = ReadValueAt(depth);
    if (failed_) break;
    // A repeated key fails the whole message; the later value does not replace the earlier one.
    if (!WireTable::IsKeyType(key.Type()) || table.Contains(key)) {
      failed_ = true;
      break;
    }
    table.Set(key, std::move(value));
  }
  if (failed_) table.Clear();
  return table;
}

WireValue::ObjectArray WireReader::ReadObjectArrayAt(int depth) {
  if (depth > WireLimits::kMaxDepth) {
    failed_ = true;
    return {};
  }
  // One byte is the smallest element, a lone Null tag.
  size_t count = ReadCount(1);
  WireValue::ObjectArray values;
  values.reserve(count);
  for (size_t i = 0; i < count && !failed_; ++i) values.push_back(ReadValueAt(depth));
  if (failed_) values.clear();
  return values;
}

void WireReader::SkipObjectArray() { SkipObjectArrayAt(0); }

// The same checks as the Read*At functions, depth for depth, without building values: the
// server validates relayed payloads this way.
void WireReader::SkipObjectArrayAt(int depth) {
  if (depth > WireLimits::kMaxDepth) {
    failed_ = true;
    return;
  }
  size_t count = ReadCount(1);
  for (size_t i = 0; i < count && !failed_; ++i) SkipValueAt(depth);
}

void WireReader::SkipTableAt(int depth) {
  if (depth > WireLimits::kMaxDepth) {
    failed_ = true;
    return;
  }
  size_t count = ReadCount(2);
  if (count > WireLimits::kMaxTableEntries) failed_ = true;
  // Key encodings are canonical (fixed-width numbers, bools only 0 or 1), so equal keys are
  // equal bytes: duplicates are found without building values.
  std::vector<std::pair<size_t, size_t>> keys;
  for (size_t i = 0; i < count && !failed_; ++i) {
    size_t start = offset_;
    // Peeks at the tag without consuming it, hence the explicit end check; SkipValueAt then reads
    // the same byte again.
    if (start >= size_ || !WireTable::IsKeyType(static_cast<WireType>(data_[start]))) {
      failed_ = true;
      return;
    }
    SkipValueAt(depth);
    if (failed_) return;
    // The span includes the tag: an int key 7 is the tag plus 07 00 00 00, 5 bytes, and cannot
    // equal a byte key 7, which takes 2.
    size_t length = offset_ - start;
    // Compares with each earlier key, so the work grows with the square of the entry count, which
    // kMaxTableEntries bounds.
    for (const auto& [otherStart, otherLength] : keys) {
      if (otherLength == length && std::memcmp(data_ + otherStart, data_ + start, length) == 0) {
        failed_ = true;
        return;
      }
    }
    keys.emplace_back(start, length);
    SkipValueAt(depth);
  }
}

void WireReader::SkipValueAt(int depth) {
  uint8_t tag = ReadU8();
  if (failed_) return;
  const uint8_t* p;
  switch (static_cast<WireType>(tag)) {
    case WireType::Null: return;
    // Goes through ReadBool, not a one-byte Take, so that a value such as 2 is refused here as
    // well.
    case WireType::Bool: ReadBool(); return;
    case WireType::Byte: Take(1, p); return;
    case WireType::Short: Take(2, p); return;
    case WireType::Int:
    case WireType::Float: Take(4, p); return;
    case WireType::Long:
    case WireType::Double: Take(8, p); return;
    case WireType::String: SkipString(WireLimits::kMaxStringBytes); return;
    // If the length itself cannot be read, failed_ is already set when Take runs, so the returned
    // 0 does not pass as an empty array.
    case WireType::ByteArray: Take(ReadU32(), p); return;
    case WireType::IntArray: Take(ReadCount(4) * 4, p); return;
    case WireType::StringArray: {
      size_t count = ReadCount(4);
      for (size_t i = 0; i < count && !failed_; ++i) SkipString(WireLimits::kMaxStringBytes);
      return;
    }
    case WireType::ObjectArray: SkipObjectArrayAt(depth + 1); return;
    case WireType::Table: SkipTableAt(depth + 1); return;
    // The geometry types use the real readers to keep the check for finite components.
    case WireType::Vector2: ReadVector2(); return;
    case WireType::Vector3: ReadVector3(); return;
    case WireType::Quaternion: ReadQuaternion(); return;
    case WireType::Custom:
      Take(1, p);
      Take(ReadU32(), p);
      return;
  }
  failed_ = true;
}

void WireReader::SkipString(size_t maxBytes) {
  uint32_t length = ReadU32();
  const uint8_t* p;
  // Setting failed_ is enough, as Take then refuses to advance.
  if (length > maxBytes) failed_ = true;
  Take(length, p);
}

}  // namespace platform
