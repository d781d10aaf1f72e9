#pragma once
// Positional formatting as the game's texts are written: "{0}", "{1}" with an optional
// ",width" and ":format" ("{0:00}", "{0:D3}", "{0:F2}", "{0:N0}", "{0:0.0}"); "{{" and "}}"
// are literal braces. A placeholder without a matching argument, or a broken brace, is
// kept as written and logged; an unknown format prints the value as without one.
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

struct FormatArg {
  enum class Kind { Integer, Real, Text };
  Kind kind = Kind::Text;
  int64_t integer = 0;
  double real = 0.0;
  bool single = false;  // a float: printed with float precision
  std::string text;

  FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}
  FormatArg(const char* value) : kind(Kind::Text), text(value ? value : "") {}
  FormatArg(const std::string& value) : kind(Kind::Text), text(value) {}
  FormatArg(bool value) : kind(Kind::Text), text(value ? "True" : "False") {}
  FormatArg(char value) : kind(Kind::Text), text(1, value) {}
  template <std::integral T>
  FormatArg(T value) : kind(Kind::Integer), integer(static_cast<int64_t>(value)) {}
  template <std::floating_point T>
  FormatArg(T value) : kind(Kind::Real), real(static_cast<double>(value)), single(std::is_same_v<T, float>) {}
};

class TextFormat {
 public:
  static std::string Apply(std::string_view pattern, std::span<const FormatArg> args);

  template <typename... Args>
  static std::string Format(std::string_view pattern, const Args&... args) {
    const std::vector<FormatArg> list{FormatArg(args)...};
    return Apply(pattern, list);
  }
};

}  // namespace platform
