#pragma once
// The values that room and player properties, call arguments, creation data and state
// streams carry. A value is one of a fixed set of types; equal types compare by content.
// Custom types travel as their registered code and the bytes their serialiser made: the
// codec never interprets them, the client layer maps codes to its own types.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

// Tags on the wire: never renumber.
enum class WireType : uint8_t {
  Null = 0,
  Bool = 1,
  Byte = 2,
  Short = 3,
  Int = 4,
  Long = 5,
  Float = 6,
  Double = 7,
  String = 8,
  ByteArray = 9,
  IntArray = 10,
  StringArray = 11,
  ObjectArray = 12,
  Table = 13,
  Vector2 = 14,
  Vector3 = 15,
  Quaternion = 16,
  Custom = 17,
};
inline constexpr uint8_t kWireTypeCount = 18;
const char* WireTypeName(WireType type);

struct WireCustom {
  uint8_t code = 0;
  std::vector<uint8_t> bytes;
  bool operator==(const WireCustom&) const = default;
};

class WireValue;
struct WireEntry;

// A hashtable with value keys (bool, byte, short, int, long, string; see IsKeyType) in
// insertion order. Keys are unique; lookups compare type and content, so the int 1 and the
// byte 1 are different keys, as the service treats them.
class WireTable {
 public:
  // Out of line: WireEntry is incomplete here, and clang instantiates eagerly.
  WireTable();
  WireTable(std::initializer_list<WireEntry> entries);
  ~WireTable();
  WireTable(const WireTable& other);
  WireTable(WireTable&& other) noexcept;
  WireTable& operator=(const WireTable& other);
  WireTable& operator=(WireTable&& other) noexcept;

  // Replaces the value of an existing key in place, else appends.
  void Set(const WireValue& key, WireValue value);
  const WireValue* Find(const WireValue& key) const;
  WireValue* Find(const WireValue& key);
  bool Contains(const WireValue& key) const { return Find(key) != nullptr; }
  // The same for a string key, without making a value of it (property names).
  const WireValue* FindString(std::string_view key) const;
  bool ContainsString(std::string_view key) const { return FindString(key) != nullptr; }
  bool Erase(const WireValue& key);
  // Applies an update: each entry is set, and an entry whose value is null removes the key.
  void Merge(const WireTable& changes);
  // True when every entry of `expected` has that value here (a null expects the key absent).
  bool Matches(const WireTable& expected) const;
  // Only the entries whose key is one of these strings (lobby-visible properties).
  WireTable OnlyStringKeys(const std::vector<std::string>& keys) const;
  // The other entries, and whether there are any of these.
  WireTable WithoutStringKeys(const std::vector<std::string>& keys) const;
  bool NamesAnyStringKey(const std::vector<std::string>& keys) const;

  size_t Size() const;
  bool Empty() const;
  void Clear();
  const std::vector<WireEntry>& Entries() const { return entries_; }
  std::vector<WireEntry>::const_iterator begin() const;
  std::vector<WireEntry>::const_iterator end() const;

  // Same keys with equal values, in any order.
  bool operator==(const WireTable& other) const;

  static bool IsKeyType(WireType type);

 private:
  // Position of an entry by its key. A small table is searched in order; a larger one keeps a
  // hash index (rebuilt lazily after an erase shifts the entries), so that setting or merging
  // n keys costs O(n), not O(n^2).
  static constexpr size_t kIndexFrom = 16;
  std::optional<size_t> PositionOf(const WireValue& key) const;
  std::optional<size_t> PositionOfString(std::string_view key) const;
  // The hash index, built first when stale.
  const std::unordered_multimap<size_t, uint32_t>& Index() const;
  void IndexAppended();

  std::vector<WireEntry> entries_;
  mutable std::unordered_multimap<size_t, uint32_t> index_;  // key hash -> position
  mutable bool indexStale_ = true;
};

class WireValue {
 public:
  using ObjectArray = std::vector<WireValue>;
  using Storage = std::variant<std::monostate, bool, uint8_t, int16_t, int32_t, int64_t, float,
                               double, std::string, std::vector<uint8_t>, std::vector<int32_t>,
                               std::vector<std::string>, ObjectArray, WireTable, glm::vec2,
                               glm::vec3, glm::quat, WireCustom>;

  WireValue() = default;
  WireValue(std::nullptr_t) {}
  WireValue(bool v) : storage_(v) {}
  WireValue(uint8_t v) : storage_(v) {}
  WireValue(int16_t v) : storage_(v) {}
  WireValue(int32_t v) : storage_(v) {}
  WireValue(int64_t v) : storage_(v) {}
  WireValue(float v) : storage_(v) {}
  WireValue(double v) : storage_(v) {}
  WireValue(std::string v) : storage_(std::move(v)) {}
  WireValue(std::string_view v) : storage_(std::string(v)) {}
  WireValue(const char* v) : storage_(std::string(v)) {}
  WireValue(std::vector<uint8_t> v) : storage_(std::move(v)) {}
  WireValue(std::vector<int32_t> v) : storage_(std::move(v)) {}
  WireValue(std::vector<std::string> v) : storage_(std::move(v)) {}
  WireValue(ObjectArray v) : storage_(std::move(v)) {}
  WireValue(WireTable v) : storage_(std::move(v)) {}
  WireValue(glm::vec2 v) : storage_(v) {}
  WireValue(glm::vec3 v) : storage_(v) {}
  WireValue(glm::quat v) : storage_(v) {}
  WireValue(WireCustom v) : storage_(std::move(v)) {}

  WireType Type() const { return static_cast<WireType>(storage_.index()); }
  bool IsNull() const { return Type() == WireType::Null; }

  // The value when it holds exactly T, else null.
  template <typename T>
  const T* TryGet() const {
    return std::get_if<T>(&storage_);
  }
  template <typename T>
  T* TryGet() {
    return std::get_if<T>(&storage_);
  }

  // Lenient reads for typed property getters: any integer type (and bool) reads as an
  // integer, any number as a floating value; anything else gives the fallback.
  std::optional<int64_t> AsInteger() const;
  std::optional<double> AsNumber() const;
  int32_t IntOr(int32_t fallback) const;
  float FloatOr(float fallback) const;
  bool BoolOr(bool fallback) const;
  std::string StringOr(std::string fallback) const;

  const Storage& Raw() const { return storage_; }

  // Deep, exact: type and content (floats bitwise-equal values compare equal; NaN != NaN).
  bool operator==(const WireValue& other) const;
  // Short text for logs, e.g. `int 3`, `string "a"`, `table{2}`.
  std::string DebugText() const;

 private:
  Storage storage_;
};

struct WireEntry {
  WireValue key;
  WireValue value;
};

}  // namespace platform
