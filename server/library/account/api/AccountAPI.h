#pragma once
// Authorization and account creation. Both are direct requests.
#include "server/library/BaseServerApi.h"
#include "server/library/account/AuthorizationResponse.h"

namespace DAL {

class AccountAPI {
 public:
  using Handler = BaseServerApi::HandlerPtr<Vantor::Common::Account::AuthorizationResponse>;

  AccountAPI() = delete;

  // Signs the device in with the settings' account, device, platform, store, version and
  // language (a missing one but the account fails in the caller). A reply without error
  // stores token, user id, ban state, ban reason and version id in the settings before any
  // subscriber sees it; an error reply changes nothing.
  static Handler Authorization();
  // A fresh account in place of the token's one; stores nothing.
  static Handler CreateNewUser();
};

}  // namespace DAL
