#pragma once
#include <bit>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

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

  // The quick road of ParseInt and ParseFloat for the plainest texts, inline for readers of
  // many numbers: an optional '-' and digits (at most nine for an integer; for a real also
  // a '.' and one to 22 digits, all digits together at most 2^53). True with the value, which
  // is the one the full parse gives; false for any other text, left to the full parse.
  static bool ParseShort(std::string_view text, int32_t& value) {
    const size_t size = text.size();
    const bool negative = size > 0 && text[0] == '-';
    const size_t first = negative ? 1 : 0;
    if (size == first || size - first > 9) return false;
    int32_t magnitude = 0;
    for (size_t i = first; i < size; ++i) {
      const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
      if (digit > 9) return false;
      magnitude = magnitude * 10 + static_cast<int32_t>(digit);
    }
    value = negative ? -magnitude : magnitude;
    return true;
  }
  template <std::floating_point T>
  static bool ParseShort(std::string_view text, T& value) {
    // Up to 2^53 of digits over a power of ten up to 10^22: both are exact in a double, so
    // one division gives the correctly rounded double. A float is that double rounded once
    // more, which gives what from_chars gives unless the double fell exactly halfway between
    // two floats (then the text may lie just beside that point): those go to the full parse.
    // Digits and a power exact in a float need only the one float division.
    constexpr uint64_t maxMantissa = uint64_t{1} << 53;
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    static constexpr float floatPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    constexpr size_t maxFraction = std::size(powers) - 1;
    const size_t size = text.size();
    const bool negative = size > 0 && text[0] == '-';
    size_t i = negative ? 1 : 0;
    const size_t integerStart = i;
    uint64_t mantissa = 0;
    for (; i < size; ++i) {
      const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
      if (digit > 9) break;
      mantissa = mantissa * 10 + digit;
      if (mantissa > maxMantissa) return false;
    }
    if (i == integerStart) return false;
    size_t fraction = 0;
    if (i < size && text[i] == '.') {
      const size_t fractionStart = ++i;
      for (; i < size; ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (digit > 9 || i - fractionStart == maxFraction) return false;
        mantissa = mantissa * 10 + digit;
        if (mantissa > maxMantissa) return false;
      }
      fraction = i - fractionStart;
      if (fraction == 0) return false;
    }
    if (i != size) return false;
    if constexpr (std::is_same_v<T, float>) {
      if (mantissa <= uint64_t{1} << 24 && fraction < std::size(floatPowers)) {
        const float result = static_cast<float>(mantissa) / floatPowers[fraction];
        value = negative ? -result : result;
        return true;
      }
    }
    double result = static_cast<double>(mantissa);
    if (fraction > 0) result /= powers[fraction];
    if constexpr (std::is_same_v<T, float>) {
      // Every result here is a normal float (from 10^-22 to 2^53) or zero: the 29 bits a
      // float drops are exactly 1000... only at a point halfway between two floats.
      constexpr uint64_t droppedBits = (uint64_t{1} << 29) - 1;
      if ((std::bit_cast<uint64_t>(result) & droppedBits) == uint64_t{1} << 28) return false;
    }
    value = static_cast<T>(negative ? -result : result);
    return true;
  }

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
