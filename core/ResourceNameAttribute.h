#pragma once
// A mark on a SingletonComponent class naming the built-in resource its scene object is made
// from when no instance is in the scenes:
//
//   class Hud : public SingletonComponent<Hud> {
//    public:
//     static constexpr ResourceNameAttribute ResourceName{"UI/Hud"};
//   };
//
// A class without the mark (or with an empty name) gets a new empty object.
#include <string_view>

struct ResourceNameAttribute {
  constexpr ResourceNameAttribute() = default;
  constexpr explicit ResourceNameAttribute(std::string_view name) : Name(name) {}
  std::string_view Name;
};

// The resource name T is marked with; empty without a mark.
template <typename T>
constexpr std::string_view ResourceNameOf() {
  if constexpr (requires { T::ResourceName.Name; }) {
    return T::ResourceName.Name;
  } else {
    return {};
  }
}
