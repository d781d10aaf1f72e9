#pragma once
// The login-and-password account: registration and entry. A login or password the local
// rules refuse is never sent: the handler then already holds a reply with Error 0 and the
// refusing rule in State.
#include <string>

#include "server/library/BaseServerApi.h"
#include "server/library/account/QLoginResponse.h"

namespace DAL {

class QLoginAPI {
 public:
  using Handler = BaseServerApi::HandlerPtr<Vantor::Common::QLogin::QLoginResponse>;

  QLoginAPI() = delete;

  static Handler Registration(const std::string& login, const std::string& password);
  static Handler Enter(const std::string& login, const std::string& password);

 private:
  static Handler Send(const char* path, const std::string& login, const std::string& password);
};

}  // namespace DAL
