#pragma once
// Masks secrets in JSON-like text before it is logged: the value of every member whose name
// contains "token" or "password" (any case) becomes "***". Works on text that is not valid
// JSON too (a cut reply, an error page quoting a request), since that is what gets logged
// when a reply cannot be read.
#include <string>
#include <string_view>

namespace DAL {

class SecretRedactor {
 public:
  static std::string Redact(std::string_view text);
};

}  // namespace DAL
