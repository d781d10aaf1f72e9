#pragma once
// The outcome of a login-and-password operation. The local check gives 3 to 9; the server
// may also answer 0 to 2.
#include <cstdint>

namespace Vantor::Common::QLogin {

enum class QLoginState : uint8_t {
  Unknown = 0,
  UserIsExists = 1,
  PasswordOrLoginInvalid = 2,
  PasswordToLong = 3,
  PasswordToShort = 4,
  NameToLong = 5,
  NameToShort = 6,
  Success = 7,
  NoLatinLogin = 8,
  NoLatinPass = 9,
};

}  // namespace Vantor::Common::QLogin
