#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/data/DataResult.h"

namespace platform {

class JsonWriter;

enum class JsonType { Null, Bool, Integer, Number, String, Array, Object };

// An untyped JSON tree for code that reads JSON without a record type. Objects keep their
// members in document order. Whole numbers that fit 64 bits are Integer, other numbers Number.
class JsonValue {
 public:
  using Array = std::vector<JsonValue>;
  using Member = std::pair<std::string, JsonValue>;
  using Object = std::vector<Member>;

  // Deeper documents are refused: the tree and its readers recurse.
  static constexpr int MaxDepth = 256;

  JsonValue() = default;
  // Out of line: GCC 12 reports false "may be used uninitialized" on inlined moves of this
  // variant, so they are compiled in one place.
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept;
  JsonValue& operator=(const JsonValue& other);
  JsonValue& operator=(JsonValue&& other) noexcept;
  ~JsonValue();
  JsonValue(std::nullptr_t) {}
  JsonValue(bool value) : data_(value) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  JsonValue(T value) : data_(static_cast<int64_t>(value)) {}
  JsonValue(double value) : data_(value) {}
  JsonValue(std::string value) : data_(std::move(value)) {}
  JsonValue(std::string_view value) : data_(std::string(value)) {}
  JsonValue(const char* value) : data_(std::string(value)) {}
  JsonValue(Array value) : data_(std::move(value)) {}
  JsonValue(Object value) : data_(std::move(value)) {}

  // Strict JSON (RFC 8259), one value, UTF-8; no value and the reason on any error.
  static DataResult<JsonValue> Parse(std::string_view text);
  // Compact text, numbers as the typed writer writes them.
  std::string Dump() const;
  void WriteTo(JsonWriter& writer) const;

  JsonType Type() const { return static_cast<JsonType>(data_.index()); }
  bool IsNull() const { return Type() == JsonType::Null; }
  bool IsNumber() const { return Type() == JsonType::Integer || Type() == JsonType::Number; }
  bool IsString() const { return Type() == JsonType::String; }
  bool IsArray() const { return Type() == JsonType::Array; }
  bool IsObject() const { return Type() == JsonType::Object; }

  // Empty when the value is of another kind. GetInt64 also takes a Number with a whole value
  // in range; GetDouble takes any number.
  std::optional<bool> GetBool() const;
  std::optional<int64_t> GetInt64() const;
  std::optional<double> GetDouble() const;
  const std::string* GetString() const { return std::get_if<std::string>(&data_); }
  const Array* GetArray() const { return std::get_if<Array>(&data_); }
  const Object* GetObject() const { return std::get_if<Object>(&data_); }

  bool BoolOr(bool fallback) const { return GetBool().value_or(fallback); }
  int64_t IntOr(int64_t fallback) const { return GetInt64().value_or(fallback); }
  double DoubleOr(double fallback) const { return GetDouble().value_or(fallback); }
  std::string StringOr(std::string_view fallback) const;

  // A member by name: the exact name first, else the first one equal ignoring ASCII case.
  const JsonValue* Find(std::string_view name) const;
  // Missing members, indexes out of range and other kinds read as null.
  const JsonValue& operator[](std::string_view name) const;
  const JsonValue& operator[](const char* name) const { return (*this)[std::string_view(name)]; }
  const JsonValue& At(size_t index) const;
  template <std::integral I>  // any integer, so that doc[0] is not taken for a null name
  const JsonValue& operator[](I index) const {
    if constexpr (std::is_signed_v<I>) {
      if (index < 0) return At(SIZE_MAX);
    }
    return At(static_cast<size_t>(index));
  }
  // Elements of an array or members of an object; 0 for other kinds.
  size_t Size() const;

  // Building; each first makes the value an array or object (dropping what it held) unless it
  // is one. Set replaces a member of the same exact name, AddMember appends without looking
  // (duplicate names then stay, as a parsed document keeps them).
  JsonValue& Append(JsonValue value);
  JsonValue& Set(std::string name, JsonValue value);
  JsonValue& AddMember(std::string name, JsonValue value);

  bool operator==(const JsonValue&) const = default;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> data_;
};

}  // namespace platform
