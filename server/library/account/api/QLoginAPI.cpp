#include "server/library/account/api/QLoginAPI.h"

#include "server/library/account/QLoginRequest.h"
#include "server/library/account/RoutePath.h"
#include "server/library/account/api/QLoginHelper.h"

namespace DAL {

using Vantor::Common::QLogin::QLoginRequest;
using Vantor::Common::QLogin::QLoginResponse;
using Vantor::Common::QLogin::QLoginState;

QLoginAPI::Handler QLoginAPI::Registration(const std::string& login, const std::string& password) {
  return Send(RoutePath::QLogin::Registration, login, password);
}

QLoginAPI::Handler QLoginAPI::Enter(const std::string& login, const std::string& password) {
  return Send(RoutePath::QLogin::Enter, login, password);
}

QLoginAPI::Handler QLoginAPI::Send(const char* path, const std::string& login, const std::string& password) {
  QLoginState state = QLoginHelper::Check(login, password);
  if (state != QLoginState::Success) {
    auto handler = Handler::element_type::Create();
    QLoginResponse refused;
    refused.Error = Vantor::Enums::ErrorCode::NotError;
    refused.State = state;
    handler->SetResult(std::move(refused));
    return handler;
  }
  QLoginRequest request(path, login, password);
  request.Params = Vantor::Common::Requests::Param::Data;
  return BaseServerApi::CallServerAsync<QLoginResponse>(request);
}

}  // namespace DAL
