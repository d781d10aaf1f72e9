#pragma once
// The stand-ins of services whose subsystems are not built yet record every call they get
// here, as "Type.Operation" or "Type.Operation(arg, arg)", so that tests can see what the
// core asked of them. Main thread only.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

class ServiceCallLog {
 public:
  static void Record(std::string_view operation) { Add(std::string(operation)); }

  template <typename... Args>
  static void Record(std::string_view operation, const Args&... args) {
    std::string text(operation);
    text += '(';
    bool first = true;
    ((text += (first ? "" : ", "), text += Format(args), first = false), ...);
    text += ')';
    Add(std::move(text));
  }

  static const std::vector<std::string>& Calls();
  static size_t Count(std::string_view call);  // exact matches
  static bool Contains(std::string_view call) { return Count(call) > 0; }
  static void ResetForTests();

 private:
  template <typename T>
  static std::string Format(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
    } else {
      return fmt::format("{}", value);
    }
  }
  static void Add(std::string call);
};
