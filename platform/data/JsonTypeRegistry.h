#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/data/JsonReadError.h"
#include "platform/data/JsonValue.h"
#include "platform/data/JsonWriter.h"

namespace platform {

template <typename T>
struct JsonCodec;

// The concrete types that may stand in a pointer to Base, under the names written in the
// "$type" member. Registered at start-up, before any JSON of these types is read or written.
template <typename Base>
class JsonTypeRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type;
    std::unique_ptr<Base> (*make)();
    bool (*read)(const JsonValue& json, Base& out, JsonReadError& error);
    void (*writeMembers)(JsonWriter& writer, const Base& value);
  };

  // A second registration of the same type or name replaces the first.
  template <typename Derived>
  static void Register(std::string name) {
    static_assert(std::is_base_of_v<Base, Derived> && !std::is_abstract_v<Derived>);
    std::erase_if(Entries(), [&](const Entry& entry) {
      return entry.name == name || entry.type == std::type_index(typeid(Derived));
    });
    Entries().push_back(Entry{
        std::move(name), std::type_index(typeid(Derived)),
        []() -> std::unique_ptr<Base> { return std::make_unique<Derived>(); },
        [](const JsonValue& json, Base& out, JsonReadError& error) {
          return JsonCodec<Derived>::Read(json, static_cast<Derived&>(out), error);
        },
        [](JsonWriter& writer, const Base& value) {
          JsonCodec<Derived>::WriteMembers(writer, static_cast<const Derived&>(value));
        }});
  }

  static const Entry* FindName(std::string_view name) {
    for (const Entry& entry : Entries()) {
      if (entry.name == name) return &entry;
    }
    return nullptr;
  }
  static const Entry* FindType(std::type_index type) {
    for (const Entry& entry : Entries()) {
      if (entry.type == type) return &entry;
    }
    return nullptr;
  }
  static void Clear() { Entries().clear(); }

 private:
  static std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
  }
};

}  // namespace platform
