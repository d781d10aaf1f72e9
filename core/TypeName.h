#pragma once
// The full name of a type as written in the code ("DataTransfer::Postpone::PostponeController"),
// read from the compiler, for log lines and object names.
#include <string_view>

template <typename T>
constexpr std::string_view TypeName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr size_t start = signature.find("T = ") + 4;
  constexpr size_t end = signature.find_first_of(";]", start);
  return signature.substr(start, end - start);
}
