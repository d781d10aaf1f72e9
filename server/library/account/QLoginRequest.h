#pragma once
// A login name and password, for the registration or the entry of a login-and-password account.
#include <string>
#include <tuple>
#include <utility>

#include "platform/data/JsonField.h"
#include "server/library/SimpleRequest.h"

namespace Vantor::Common::QLogin {

class QLoginRequest : public Requests::SimpleRequest {
 public:
  QLoginRequest(std::string path, std::string login, std::string password)
      : SimpleRequest(std::move(path)), Login(std::move(login)), Password(std::move(password)) {}

  std::string Login;
  std::string Password;

  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("Login", &QLoginRequest::Login),
                      platform::JsonField("Password", &QLoginRequest::Password)};
  }
};

}  // namespace Vantor::Common::QLogin
