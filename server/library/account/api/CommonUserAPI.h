#pragma once
// The user profile read, the profile setup, the ads tier and the account-deletion id.
#include <string>

#include "server/library/AloneValueResponse.h"
#include "server/library/BaseServerApi.h"
#include "server/library/ListItemResponse.h"
#include "server/library/account/AdsNumber.h"
#include "server/library/account/SetupInfo.h"
#include "server/library/account/UserDelete.h"
#include "server/library/account/UserProfile.h"

namespace DAL::Common {

class UserAPI {
 public:
  UserAPI() = delete;

  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::AloneValueResponse<Vantor::Common::User::UserProfile>>
  GetProfile();
  // Direct; the reply may be empty.
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::Response> SetupProfile(Vantor::Profiles::SetupInfo info);
  // info: the device region's two-letter ISO code.
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Common::Ads::AdsNumber>>
  GetAdsTier(std::string info);
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::AloneValueResponse<Vantor::Profiles::UserDelete>>
  GetDeleteGuid();
};

}  // namespace DAL::Common
