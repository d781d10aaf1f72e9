#pragma once
// The values the room service carries (properties, call arguments, creation data, state
// streams) and the registry of custom value types. A custom type is registered once at
// start-up under a code with its serialiser and deserialiser; it travels as that code and
// the serialiser's bytes. Main thread only; Reset() for tests.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <typeindex>
#include <vector>

#include "platform/realtime/wire/Wire.h"

namespace platform {

using RealtimeValue = WireValue;
using RealtimeTable = WireTable;
using RealtimeArgs = WireValue::ObjectArray;

class RealtimeTypes {
 public:
  template <typename T>
  using Serializer = std::function<std::vector<uint8_t>(const T&)>;
  // nullopt when the bytes are not a valid T (the value then reads as absent).
  template <typename T>
  using Deserializer = std::function<std::optional<T>(std::span<const uint8_t>)>;

  // False (logged) when the code already belongs to another type; the same type again
  // replaces its functions.
  template <typename T>
  static bool Register(uint8_t code, Serializer<T> serialize, Deserializer<T> deserialize) {
    return Add(code, typeid(T), std::any(std::move(serialize)), std::any(std::move(deserialize)));
  }

  // The custom value of a registered T; null (logged) for an unregistered type.
  template <typename T>
  static RealtimeValue ToValue(const T& value) {
    const Entry* entry = FindType(typeid(T));
    if (!entry) return Unregistered(typeid(T));
    return WireCustom{entry->code, std::any_cast<const Serializer<T>&>(entry->serialize)(value)};
  }

  // The T in a value: nullopt unless it is a custom value of T's code that deserialises.
  template <typename T>
  static std::optional<T> FromValue(const RealtimeValue& value) {
    const WireCustom* custom = value.TryGet<WireCustom>();
    if (!custom) return std::nullopt;
    const Entry* entry = FindCode(custom->code);
    if (!entry || entry->type != std::type_index(typeid(T))) return std::nullopt;
    return std::any_cast<const Deserializer<T>&>(entry->deserialize)(custom->bytes);
  }

  static bool IsRegistered(uint8_t code) { return FindCode(code) != nullptr; }
  static void Reset();

 private:
  struct Entry {
    uint8_t code;
    std::type_index type;
    std::any serialize;
    std::any deserialize;
  };
  static std::vector<Entry>& Registry();
  static bool Add(uint8_t code, std::type_index type, std::any serialize, std::any deserialize);
  static const Entry* FindType(std::type_index type);
  static const Entry* FindCode(uint8_t code);
  static RealtimeValue Unregistered(std::type_index type);
};

}  // namespace platform
