#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/DataResult.h"
#include "platform/data/JsonCodec.h"
#include "platform/data/JsonTypeRegistry.h"
#include "platform/data/JsonValue.h"
#include "platform/data/JsonWriter.h"

namespace platform {

template <typename T>
inline constexpr bool IsJsonNullable = false;
template <typename T>
inline constexpr bool IsJsonNullable<std::optional<T>> = true;
template <typename T>
inline constexpr bool IsJsonNullable<std::unique_ptr<T>> = true;
template <typename T>
inline constexpr bool IsJsonNullable<std::shared_ptr<T>> = true;
template <>
inline constexpr bool IsJsonNullable<JsonValue> = true;

// Typed JSON: values written compactly, members in declaration order; reading as JsonCodec.h
// describes, the whole read failing on the first mismatch.
class Json {
 public:
  template <typename T>
  static std::string Serialize(const T& value) {
    JsonWriter writer;
    JsonCodec<T>::Write(writer, value);
    return writer.Take();
  }

  // A document that is the literal null fails unless T can hold null.
  template <typename T>
  static DataResult<T> Deserialize(std::string_view text) {
    auto tree = JsonValue::Parse(text);
    if (!tree) return DataResult<T>::Failure(tree.Error());
    return FromValue<T>(tree.Value());
  }

  template <typename T>
  static DataResult<T> FromValue(const JsonValue& json) {
    if (json.IsNull() && !IsJsonNullable<T>) return DataResult<T>::Failure("json: the document is null");
    T value{};
    JsonReadError error;
    if (!JsonCodec<T>::Read(json, value, error)) return DataResult<T>::Failure("json: " + error.Text());
    return DataResult<T>::Success(std::move(value));
  }

  // Derived may then stand in any std::unique_ptr<Base> or std::shared_ptr<Base>, written
  // with "$type": name.
  template <typename Base, typename Derived>
  static void RegisterType(std::string name) {
    JsonTypeRegistry<Base>::template Register<Derived>(std::move(name));
  }
};

}  // namespace platform
