/*
 * Parses JSON text into a JsonValue tree, looks values up in it, edits it and writes it back out.
 * Parse feeds nlohmann's SAX events to a TreeBuilder, which grows the tree in place through Append
 * and AddMember and keeps a stack of the containers still open. A handler that returns false ends
 * the parse, and Result then turns the builder's state into a value or an error. Lookups that find
 * nothing give a null pointer or one shared null value. WriteTo walks the tree recursively into a
 * JsonWriter, and Dump wraps that walk to get text.
 */
#include "platform/data/JsonValue.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/data/JsonWriter.h"

// GCC 12 misreads moves of the value's variant (see JsonValue.h).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace platform {
namespace {

// Folds only A to Z; bytes of non-ASCII letters must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Builds a JsonValue from nlohmann's SAX events, keeping member order and bounding depth.
class TreeBuilder {
 public:
  using Json = nlohmann::json;

  bool null() { return Add(JsonValue()); }
  bool boolean(bool value) { return Add(JsonValue(value)); }
  bool number_integer(Json::number_integer_t value) { return Add(JsonValue(static_cast<int64_t>(value))); }
  bool number_unsigned(Json::number_unsigned_t value) {
    // Integers are held signed, so 9223372036854775807 stays an Integer while 9223372036854775808
    // becomes a Number, with the precision of a double.
    if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      return Add(JsonValue(static_cast<int64_t>(value)));
    }
    return Add(JsonValue(static_cast<double>(value)));
  }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    if (!std::isfinite(value)) return Fail(fmt::format("number {} out of range", text));
    return Add(JsonValue(static_cast<double>(value)));
  }
  bool string(Json::string_t& value) { return Add(JsonValue(std::move(value))); }
  bool binary(Json::binary_t&) { return Fail("binary values are not JSON"); }
  bool start_object(std::size_t) { return Open(JsonValue(JsonValue::Object{})); }
  bool key(Json::string_t& name) {
    // Held until the member's value arrives; Place moves it into the tree before a nested object
    // can bring keys of its own.
    pendingKey_ = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(JsonValue(JsonValue::Array{})); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    return Fail(error.what());
  }

  DataResult<JsonValue> Result() {
    // The error is checked before done_ because text after a complete value, as in "1 2", fails
    // only once the root is already done. The root is moved out, so this is called once.
    if (!error_.empty()) return DataResult<JsonValue>::Failure("json: " + error_);
    if (!done_) return DataResult<JsonValue>::Failure("json: incomplete document");
    return DataResult<JsonValue>::Success(std::move(root_));
  }
  bool Fail(std::string error) {
    // The first reason is kept; the false return tells the parser to stop.
    if (error_.empty()) error_ = std::move(error);
    return false;
  }

 private:
  // Places a value into the open container, or makes it the root.
  JsonValue* Place(JsonValue value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    JsonValue& parent = *stack_.back();
    if (parent.IsArray()) return &parent.Append(std::move(value));
    return &parent.AddMember(std::move(pendingKey_), std::move(value));
  }
  bool Add(JsonValue value) {
    Place(std::move(value));
    if (stack_.empty()) done_ = true;
    return true;
  }
  bool Open(JsonValue container) {
    // The stack holds the containers already open, so 256 nested arrays are accepted and the 257th
    // is refused before it is placed.
    if (stack_.size() >= static_cast<size_t>(JsonValue::MaxDepth)) {
      return Fail(fmt::format("nesting deeper than {}", JsonValue::MaxDepth));
    }
    // The container is placed while still empty and then filled through this pointer, so a
    // finished subtree is never moved into its parent.
    stack_.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    // A closed container is already in its parent; only the end of the outermost one completes the
    // document.
    stack_.pop_back();
    if (stack_.empty()) done_ = true;
    return true;
  }

  JsonValue root_;
  // Pointers stay valid: only the innermost open container grows.
  std::vector<JsonValue*> stack_;
  std::string pendingKey_;
  std::string error_;
  bool done_ = false;
};

// One null with static lifetime, so that operator[] and At can return a reference even when
// nothing matches, and lookups such as doc["a"]["b"] can be chained through a missing member.
const JsonValue& NullValue() {
  static const JsonValue null;
  return null;
}

}  // namespace

void JsonValue::WriteTo(JsonWriter& writer) const {
  const JsonValue& value = *this;
  // Each case asks for the kind just matched, so the getters' results are dereferenced without a
  // check. Integer and Number stay distinct in the text: 3 is written as "3" and 3.0 as "3.0",
  // which parses back as a Number.
  switch (value.Type()) {
    case JsonType::Null: writer.Null(); break;
    case JsonType::Bool: writer.Bool(*value.GetBool()); break;
    case JsonType::Integer: writer.Int(*value.GetInt64()); break;
    case JsonType::Number: writer.Double(*value.GetDouble()); break;
    case JsonType::String: writer.String(*value.GetString()); break;
    case JsonType::Array:
      writer.BeginArray();
      for (const auto& element : *value.GetArray()) element.WriteTo(writer);
      writer.EndArray();
      break;
    case JsonType::Object:
      writer.BeginObject();
      for (const auto& [name, member] : *value.GetObject()) {
        writer.Key(name);
        member.WriteTo(writer);
      }
      writer.EndObject();
      break;
  }
}

JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) = default;
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

DataResult<JsonValue> JsonValue::Parse(std::string_view text) {
  TreeBuilder builder;
  try {
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const std::exception& error) {
    // The SAX parser reports through parse_error; this only catches allocation failures.
    builder.Fail(error.what());
  }
  return builder.Result();
}

std::string JsonValue::Dump() const {
  JsonWriter writer;
  WriteTo(writer);
  return writer.Take();
}

std::optional<bool> JsonValue::GetBool() const {
  if (auto* value = std::get_if<bool>(&data_)) return *value;
  return std::nullopt;
}

std::optional<int64_t> JsonValue::GetInt64() const {
  if (auto* value = std::get_if<int64_t>(&data_)) return *value;
  if (auto* value = std::get_if<double>(&data_)) {
    // 2^63 is exactly representable; the range check comes before the cast.
    if (std::trunc(*value) == *value && *value >= -9223372036854775808.0 && *value < 9223372036854775808.0) {
      return static_cast<int64_t>(*value);
    }
  }
  return std::nullopt;
}

std::optional<double> JsonValue::GetDouble() const {
  if (auto* value = std::get_if<double>(&data_)) return *value;
  // Integers beyond 2^53 may be rounded here.
  if (auto* value = std::get_if<int64_t>(&data_)) return static_cast<double>(*value);
  return std::nullopt;
}

std::string JsonValue::StringOr(std::string_view fallback) const {
  const std::string* value = GetString();
  return value ? *value : std::string(fallback);
}

const JsonValue* JsonValue::Find(std::string_view name) const {
  const Object* members = GetObject();
  if (!members) return nullptr;
  // A full pass for the exact name comes first, so a later exact match beats an earlier one that
  // differs in case. In {"ID":1,"id":2}, "id" finds 2 and "Id" finds 1. Among duplicates the first
  // wins.
  for (const auto& [key, value] : *members) {
    if (key == name) return &value;
  }
  for (const auto& [key, value] : *members) {
    if (EqualsIgnoringCase(key, name)) return &value;
  }
  return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view name) const {
  const JsonValue* value = Find(name);
  return value ? *value : NullValue();
}

const JsonValue& JsonValue::At(size_t index) const {
  const Array* elements = GetArray();
  return elements && index < elements->size() ? (*elements)[index] : NullValue();
}

size_t JsonValue::Size() const {
  if (const Array* elements = GetArray()) return elements->size();
  if (const Object* members = GetObject()) return members->size();
  return 0;
}

// The value is taken by copy or move before the old content is dropped, so it may come from this
// same tree. The returned reference holds until the array next grows.
JsonValue& JsonValue::Append(JsonValue value) {
  if (!IsArray()) data_ = Array{};
  auto& elements = std::get<Array>(data_);
  elements.push_back(std::move(value));
  return elements.back();
}

JsonValue& JsonValue::AddMember(std::string name, JsonValue value) {
  if (!IsObject()) data_ = Object{};
  auto& members = std::get<Object>(data_);
  members.emplace_back(std::move(name), std::move(value));
  return members.back().second;
}

JsonValue& JsonValue::Set(std::string name, JsonValue value) {
  if (!IsObject()) data_ = Object{};
  auto& members = std::get<Object>(data_);
  // A replaced member keeps its position, and with duplicate names only the first is changed.
  // Names are compared with case here, unlike in Find, so setting "id" beside "ID" adds a second
  // member.
  for (auto& [key, member] : members) {
    if (key == name) {
      member = std::move(value);
      return member;
    }
  }
  members.emplace_back(std::move(name), std::move(value));
  return members.back().second;
}

}  // namespace platform
