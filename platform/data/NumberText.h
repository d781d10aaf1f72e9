#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace platform {

// Numbers as text the way .NET's invariant culture reads and writes them, independent of the
// process locale. Parses are TryParse-style: malformed text or overflow gives no value.
class NumberText {
 public:
  // Optional surrounding whitespace (space, \t..\r), an optional sign, decimal digits only.
  static std::optional<int32_t> ParseInt(std::string_view text);
  static std::optional<int64_t> ParseInt64(std::string_view text);

  // Also a '.' decimal point and an exponent; with allowGroupSeparators (float.Parse's
  // default style) ',' is skipped in the integer part, so "1,5" reads as 15. "NaN",
  // "Infinity" and "-Infinity" read as such; a finite text beyond the range is a failure,
  // one too small reads as zero.
  static std::optional<float> ParseFloat(std::string_view text, bool allowGroupSeparators = true);
  static std::optional<double> ParseDouble(std::string_view text, bool allowGroupSeparators = true);

  // ToString() of .NET: the shortest digits that read back to the same value, in exponent
  // form below 1E-04 and from 1E+15 (1E+07 for float) up, unless the digits reach that far
  // ("1E-05", "1E+15", "123456789012345680"); "NaN", "Infinity", "-Infinity"; "-0".
  static std::string Format(float value);
  static std::string Format(double value);
  template <std::integral T>
  static std::string Format(T value) {
    return fmt::format("{}", value);
  }
};

}  // namespace platform
