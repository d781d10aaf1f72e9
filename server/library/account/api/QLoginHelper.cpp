#include "server/library/account/api/QLoginHelper.h"

#include <cstdint>
#include <vector>

namespace DAL {
namespace {

using Vantor::Common::QLogin::QLoginState;

// The text's code points; a byte that starts no valid UTF-8 sequence counts as one of its own.
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    char32_t point = length == 1 ? byte : length == 2 ? (byte & 0x1F) : length == 3 ? (byte & 0x0F) : (byte & 0x07);
    bool valid = length != 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    if (!valid) {
      points.push_back(byte);
      ++i;
      continue;
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

// White space as the server's runtime counts it (the \s class and Trim).
bool IsWhiteSpace(char32_t c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsLatinOrDigit(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The meaning of both patterns: somewhere in the text stands an ASCII letter, a digit or white space.
bool MatchesPattern(const std::vector<char32_t>& text) {
  for (char32_t c : text) {
    if (IsLatinOrDigit(c) || IsWhiteSpace(c)) return true;
  }
  return false;
}

std::vector<char32_t> Trimmed(std::vector<char32_t> text) {
  size_t begin = 0;
  while (begin < text.size() && IsWhiteSpace(text[begin])) ++begin;
  size_t end = text.size();
  while (end > begin && IsWhiteSpace(text[end - 1])) --end;
  return {text.begin() + static_cast<std::ptrdiff_t>(begin), text.begin() + static_cast<std::ptrdiff_t>(end)};
}

size_t Utf16Length(const std::vector<char32_t>& text) {
  size_t units = 0;
  for (char32_t c : text) units += c > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace

QLoginState QLoginHelper::Check(std::string_view login, std::string_view password) {
  std::vector<char32_t> name = Trimmed(CodePoints(login));
  size_t nameLength = Utf16Length(name);
  if (nameLength > _MAX_LOGIN_LEN) return QLoginState::NameToLong;
  if (nameLength < _MIN_LOGIN_LEN) return QLoginState::NameToShort;
  if (!MatchesPattern(name)) return QLoginState::NoLatinLogin;

  std::vector<char32_t> pass = CodePoints(password);
  size_t passLength = Utf16Length(pass);
  if (passLength > _MAX_PASSWORD_LEN) return QLoginState::PasswordToLong;
  if (passLength < _MIN_PASSWORD_LEN) return QLoginState::PasswordToShort;
  if (!MatchesPattern(pass)) return QLoginState::NoLatinPass;
  return QLoginState::Success;
}

}  // namespace DAL
