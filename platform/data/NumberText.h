#pragma once
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
  // a '.' and at least one digit, at most nineteen digits in all and together at most 2^53,
  // so that the power of ten is exact too). True with the value, which
  // is the one the full parse gives; false for any other text, left to the full parse.
  template <typename T>
    requires std::same_as<T, int32_t> || std::floating_point<T>
  static bool ParseShort(std::string_view text, T& value) {
    const char* const end = text.data() + text.size();
    return ReadShort(text.data(), end, value) == end;
  }

  // The same road over the front of [at, end), for a reader of a list that splits it as it
  // goes: where the plain number that starts at `at` stops (`end` or the first byte after
  // it), with its value; null when no plain number starts there. A stop before `end` is only
  // a candidate: the text up to it is plain only if what follows ends the entry.
  static const char* ReadShort(const char* at, const char* end, int32_t& value) {
    const bool negative = at < end && *at == '-';
    const char* const first = at + negative;
    if (end - first >= 8) {
      uint64_t digits = 0;
      if (const int count = LeadingDigits(first, digits); count < 8) {
        if (count == 0) return nullptr;
        value = negative ? -static_cast<int32_t>(digits) : static_cast<int32_t>(digits);
        return first + count;
      }
    }
    const char* i = first;
    int32_t magnitude = 0;
    for (; i < end; ++i) {
      const unsigned digit = static_cast<unsigned char>(*i) - unsigned{'0'};
      if (digit > 9) break;
      if (i - first == 9) return nullptr;
      magnitude = magnitude * 10 + static_cast<int32_t>(digit);
    }
    if (i == first) return nullptr;
    value = negative ? -magnitude : magnitude;
    return i;
  }
  template <std::floating_point T>
  static const char* ReadShort(const char* at, const char* end, T& value) {
    // Up to 2^53 of digits over a power of ten up to 10^18: both are exact in a double, so
    // one division gives the correctly rounded double. A float is that double rounded once
    // more, which gives what from_chars gives unless the double fell exactly halfway between
    // two floats (then the text may lie just beside that point): those go to the full parse.
    // Floats take the double road too, even where a float division would be exact: a choice
    // of road that follows the digits is a branch the processor cannot foresee. Nineteen digits
    // cannot overflow the count, so it is checked against 2^53 once at the end (it only grows
    // digit by digit); nor can they need a power past 10^18.
    constexpr uint64_t maxMantissa = uint64_t{1} << 53;
    constexpr ptrdiff_t maxDigits = maxShortDigits;
    const bool negative = at < end && *at == '-';
    const char* i = at + negative;
    uint64_t mantissa = 0;
    size_t fraction = 0;
    // Fewer than eight digits before the point and after it, with room to read eight bytes
    // at each, are read eight at a time; the loops below take everything else.
    if (end - i >= 8) {
      const int integerDigits = LeadingDigits(i, mantissa);
      if (integerDigits > 0 && integerDigits < 8) {
        const char* const point = i + integerDigits;
        if (*point != '.') return Finish(mantissa, 0, negative, point, value);
        uint64_t digits = 0;
        const int fractionDigits = end - point > 8 ? LeadingDigits(point + 1, digits) : 0;
        if (fractionDigits > 0 && fractionDigits < 8) {
          fraction = static_cast<size_t>(fractionDigits);
          static constexpr uint64_t scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
          mantissa = mantissa * scales[fraction] + digits;
          return Finish(mantissa, fraction, negative, point + 1 + fractionDigits, value);
        }
      }
      mantissa = 0;
    }
    const char* const integerStart = i;
    for (; i < end; ++i) {
      const unsigned digit = static_cast<unsigned char>(*i) - unsigned{'0'};
      if (digit > 9) break;
      if (i - integerStart == maxDigits) return nullptr;
      mantissa = mantissa * 10 + digit;
    }
    const ptrdiff_t integerDigits = i - integerStart;
    if (integerDigits == 0) return nullptr;
    if (i < end && *i == '.') {
      const char* const fractionStart = ++i;
      const ptrdiff_t room = maxDigits - integerDigits;
      for (; i < end; ++i) {
        const unsigned digit = static_cast<unsigned char>(*i) - unsigned{'0'};
        if (digit > 9) break;
        if (i - fractionStart == room) return nullptr;
        mantissa = mantissa * 10 + digit;
      }
      fraction = static_cast<size_t>(i - fractionStart);
      if (fraction == 0) return nullptr;
    }
    if (mantissa > maxMantissa) return nullptr;
    return Finish(mantissa, fraction, negative, i, value);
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

 private:
  static constexpr int maxShortDigits = 19;
  static constexpr double shortPowers[maxShortDigits] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                                         1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

  // How many of the eight bytes at `at` are decimal digits before the first that is not (8
  // when all are), with the value of those digits, all eight bytes at once (the first byte
  // lowest). A byte that is no digit gets its top bit set by one of the two sums; the bytes
  // after it do not count.
  static int LeadingDigits(const char* at, uint64_t& value) {
    uint64_t word;
    std::memcpy(&word, at, 8);
    if constexpr (std::endian::native != std::endian::little) word = __builtin_bswap64(word);
    const uint64_t digits = word - 0x3030303030303030ull;
    const uint64_t notDigits = (digits | (digits + 0x7676767676767676ull)) & 0x8080808080808080ull;
    const int count = notDigits == 0 ? 8 : std::countr_zero(notDigits) / 8;
    if (count == 0) return 0;
    // The digits moved to the top, zeros before them; then pairs, fours and eights summed.
    uint64_t v = digits << (64 - 8 * count);
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull;
    v = (v * 10000 + (v >> 32)) & 0x00000000FFFFFFFFull;
    value = v;
    return count;
  }

  // The value of `mantissa` over 10^fraction (at most 2^53 over at most 10^18), or null for
  // the texts the full parse must round.
  template <std::floating_point T>
  static const char* Finish(uint64_t mantissa, size_t fraction, bool negative, const char* stop, T& value) {
    const char* const i = stop;
    // Divided by 10^0 too: exact, and one branch fewer.
    const double result = static_cast<double>(mantissa) / shortPowers[fraction];
    if constexpr (std::is_same_v<T, float>) {
      // Every result here is a normal float (from 10^-18 to 2^53) or zero: the 29 bits a
      // float drops are exactly 1000... only at a point halfway between two floats.
      constexpr uint64_t droppedBits = (uint64_t{1} << 29) - 1;
      if ((std::bit_cast<uint64_t>(result) & droppedBits) == uint64_t{1} << 28) return nullptr;
    }
    value = static_cast<T>(negative ? -result : result);
    return i;
  }
};

}  // namespace platform
