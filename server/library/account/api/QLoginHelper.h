#pragma once
// The local rules of a login name and password, checked before anything is sent.
#include <cstddef>
#include <string_view>

#include "server/library/account/QLoginState.h"

namespace DAL {

class QLoginHelper {
 public:
  static constexpr size_t _MIN_LOGIN_LEN = 3;
  static constexpr size_t _MAX_LOGIN_LEN = 35;
  static constexpr size_t _MIN_PASSWORD_LEN = 1;
  static constexpr size_t _MAX_PASSWORD_LEN = 50;
  // Both: the text holds at least one ASCII letter, digit or white space (ignore case,
  // single line: '.' also takes line breaks).
  static constexpr std::string_view PATTERN_TEMPLATE_LOGIN = R"(^(?=.*[a-zA-Z0-9\s]).*$)";
  static constexpr std::string_view PATTERN_TEMPLATE_PASSWORD = R"(^(?=.*[a-zA-Z0-9\s]).*$)";
  static constexpr int PatternOptions = 17;

  QLoginHelper() = delete;

  // The first rule that fails, or Success. The login is trimmed of white space for its rules
  // only; lengths count UTF-16 units, as the server does.
  static Vantor::Common::QLogin::QLoginState Check(std::string_view login, std::string_view password);
};

}  // namespace DAL
