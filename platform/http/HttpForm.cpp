/*
 * Turns form fields into a request body and into a log line. EncodeForm passes names and values
 * through PercentEncode, so a '&' or '=' inside a field does not read as a separator; RedactForm
 * leaves text unescaped, so its output is for reading, not sending.
 */
#include "platform/http/HttpForm.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

bool IsUnreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
  auto it = std::search(text.begin(), text.end(), part.begin(), part.end(),
                        [&](char a, char b) { return lower(a) == lower(b); });
  return it != text.end();
}

bool IsSecretName(std::string_view name) {
  return ContainsIgnoringCase(name, "token") || ContainsIgnoringCase(name, "password");
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Plain char may be signed, and isalnum and the nibble lookups need 0..255. Byte 0xC3 becomes
    // "%C3": c >> 4 is 12, giving 'C', and c & 0x0F is 3.
    auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string EncodeForm(const HttpForm& form) {
  std::string out;
  for (const auto& [name, value] : form) {
    // Empty only before the first field, since '=' is appended even for an empty name and value.
    if (!out.empty()) out += '&';
    out += PercentEncode(name);
    out += '=';
    out += PercentEncode(value);
  }
  return out;
}

std::string RedactForm(const HttpForm& form) {
  std::string out;
  for (const auto& [name, value] : form) {
    if (!out.empty()) out += ", ";
    out += name;
    out += '=';
    out += IsSecretName(name) ? std::string_view("***") : std::string_view(value);
  }
  return out;
}

}  // namespace platform
