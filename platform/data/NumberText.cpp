#include "platform/data/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace platform {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  // Accumulate negatively: the negative range is the larger one.
  T value = 0;
  for (char c : text) {
    int digit = c - '0';
    if (value < (std::numeric_limits<T>::min() + digit) / 10) return std::nullopt;
    value = value * 10 - digit;
  }
  if (!negative) {
    if (value == std::numeric_limits<T>::min()) return std::nullopt;
    value = -value;
  }
  return value;
}

// A real number text after the grammar check, ready for from_chars, which reads it as it
// stands but for a leading '+' (left out of `text`) and group separators (`grouped`).
struct RealText {
  std::string_view text;  // [-]digits[,digits][.digits][e[+-]digits]
  bool grouped = false;   // ',' separators to drop before from_chars
  int64_t magnitude = 0;  // decimal position of the first significant digit (1 for "1")
};

constexpr int64_t kExponentCap = 1'000'000;  // far beyond any double; keeps the sums in range

std::optional<RealText> CheckReal(std::string_view text, bool allowGroups) {
  RealText out;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '+') {
      text.remove_prefix(1);
    } else {
      ++i;
    }
  }
  out.text = text;
  int64_t integerDigits = 0;  // significant ones, leading zeros dropped
  int64_t leadingFractionZeros = 0;
  bool anyDigit = false;
  bool significant = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (IsDigit(c)) {
      anyDigit = true;
      if (c != '0') significant = true;
      if (significant) ++integerDigits;
    } else if (c == ',' && allowGroups && anyDigit) {
      out.grouped = true;
    } else {
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      anyDigit = true;
      if (text[i] != '0') significant = true;
      if (!significant) ++leadingFractionZeros;
    }
  }
  if (!anyDigit) return std::nullopt;
  int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    size_t digitsStart = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCap);
    if (i == digitsStart) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;
  out.magnitude = exponent + (integerDigits > 0 ? integerDigits : -leadingFractionZeros);
  return out;
}

// The common case, a plain finite decimal ("12.5", "-3", "1e-3"), straight through
// from_chars; anything else (a group separator, NaN, overflow, a stray character) is left to
// the full check.
template <typename T>
std::optional<T> ParsePlainReal(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
  }
  if (T value{}; NumberText::ParseShort(text, value)) return value;
  T value{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <typename T>
std::optional<T> ParseReal(std::string_view text, bool allowGroups) {
  text = Trim(text);
  if (std::optional<T> plain = ParsePlainReal<T>(text)) return plain;
  if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<T>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
  auto checked = CheckReal(text, allowGroups);
  if (!checked) return std::nullopt;
  // Only a grouped number is copied (without its separators); every other one is read in place.
  std::string ungrouped;
  std::string_view s = checked->text;
  if (checked->grouped) {
    ungrouped.reserve(s.size());
    for (char c : s) {
      if (c != ',') ungrouped += c;
    }
    s = ungrouped;
  }
  T value{};
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Too large is an overflow; too small rounds to zero as .NET does.
    if (checked->magnitude > 0) return std::nullopt;
    return s.front() == '-' ? -T(0) : T(0);
  }
  if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <typename T>
std::string FormatReal(T value, int defaultDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string_view shortest(buffer, result.ptr - buffer);  // "-d.ddde+XX"
  bool negative = shortest.front() == '-';
  if (negative) shortest.remove_prefix(1);
  size_t e = shortest.find('e');
  std::string digits;
  for (char c : shortest.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  std::from_chars(shortest.data() + e + 1 + (shortest[e + 1] == '+'), shortest.data() + shortest.size(), exponent);

  // .NET's "G": positional while the scale fits the digits shown, else d.dddE+XX.
  int scale = exponent + 1;
  int maxDigits = std::max(static_cast<int>(digits.size()), defaultDigits);
  std::string out = negative ? "-" : "";
  if (scale > maxDigits || scale < -3) {
    out += digits[0];
    if (digits.size() > 1) out += '.' + digits.substr(1);
    out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
  } else if (scale <= 0) {
    out += "0." + std::string(static_cast<size_t>(-scale), '0') + digits;
  } else if (static_cast<size_t>(scale) >= digits.size()) {
    out += digits + std::string(scale - digits.size(), '0');
  } else {
    out += digits.substr(0, scale) + '.' + digits.substr(scale);
  }
  return out;
}

}  // namespace

std::optional<int32_t> NumberText::ParseInt(std::string_view text) {
  if (int32_t value = 0; ParseShort(text, value)) return value;
  return ParseInteger<int32_t>(text);
}
std::optional<int64_t> NumberText::ParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }

std::optional<float> NumberText::ParseFloat(std::string_view text, bool allowGroupSeparators) {
  return ParseReal<float>(text, allowGroupSeparators);
}
std::optional<double> NumberText::ParseDouble(std::string_view text, bool allowGroupSeparators) {
  return ParseReal<double>(text, allowGroupSeparators);
}

std::string NumberText::Format(float value) { return FormatReal(value, 7); }
std::string NumberText::Format(double value) { return FormatReal(value, 15); }

}  // namespace platform
