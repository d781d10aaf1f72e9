#include "server/library/account/api/CommonUserAPI.h"

#include "server/library/AloneValueRequest.h"
#include "server/library/account/RoutePath.h"

namespace DAL::Common {

using Vantor::Common::Requests::Param;
using Vantor::Common::Requests::SimpleRequest;

BaseServerApi::HandlerPtr<Vantor::Common::Responses::AloneValueResponse<Vantor::Common::User::UserProfile>>
UserAPI::GetProfile() {
  SimpleRequest request(RoutePath::UserData::GetProfile);
  request.Params = Param::UserId;
  return BaseServerApi::CallServerAsync<
      Vantor::Common::Responses::AloneValueResponse<Vantor::Common::User::UserProfile>>(request);
}

BaseServerApi::HandlerPtr<Vantor::Common::Responses::Response> UserAPI::SetupProfile(Vantor::Profiles::SetupInfo info) {
  Vantor::Common::Requests::AloneValueRequest<Vantor::Profiles::SetupInfo> request(RoutePath::User::Setup,
                                                                                   std::move(info));
  request.Params = Param::Token | Param::Data;
  request.AllowEmptyResponse = true;
  return BaseServerApi::CallServerAsync<Vantor::Common::Responses::Response>(request);
}

BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Common::Ads::AdsNumber>>
UserAPI::GetAdsTier(std::string info) {
  Vantor::Common::Requests::AloneValueRequest<std::string> request(RoutePath::User::GetAdsTier, std::move(info));
  request.Params = Param::UserId | Param::Data;
  return BaseServerApi::CallServerAsync<Vantor::Common::Responses::ListItemResponse<Vantor::Common::Ads::AdsNumber>>(
      request);
}

BaseServerApi::HandlerPtr<Vantor::Common::Responses::AloneValueResponse<Vantor::Profiles::UserDelete>>
UserAPI::GetDeleteGuid() {
  SimpleRequest request(RoutePath::UserData::GetDeleteGuid);
  request.Params = Param::UserId;
  return BaseServerApi::CallServerAsync<
      Vantor::Common::Responses::AloneValueResponse<Vantor::Profiles::UserDelete>>(request);
}

}  // namespace DAL::Common
