#pragma once
// Reading the positional parameters a panel is opened with: a value of the expected type at
// an index, or the fallback when the index is missing or holds another type.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

class MenuParameter {
 public:
  template <typename T>
  static T Get(const std::vector<std::any>& parameters, size_t index, T fallback) {
    if (index >= parameters.size()) return fallback;
    if (const T* value = std::any_cast<T>(&parameters[index])) return *value;
    return fallback;
  }

  // The text form of a parameter: texts as they stand, numbers in decimal, anything else empty.
  static std::string Text(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text ? *text : "";
    if (const auto* number = std::any_cast<int32_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<int64_t>(&value)) return std::to_string(*number);
    return {};
  }
};
