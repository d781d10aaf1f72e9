#pragma once
// The friend list and the friend links. All direct requests.
#include <cstdint>

#include "server/library/AloneValueResponse.h"
#include "server/library/BaseServerApi.h"
#include "server/library/ListItemResponse.h"
#include "server/library/account/Friend.h"
#include "server/library/account/FriendFat.h"
#include "server/library/account/FriendshipAct.h"

namespace DAL {

class FriendsAPI {
 public:
  using ResponseHandler = BaseServerApi::HandlerPtr<Vantor::Common::Responses::Response>;

  FriendsAPI() = delete;

  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Common::Friends::Friend>>
  GetFriendList();
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::AloneValueResponse<Vantor::Common::Friends::FriendFat>>
  GetFriendFatAlone(int64_t friendId);
  // No caller in the client.
  static ResponseHandler ClearAll();
  static ResponseHandler FriendshipAct(int64_t friendId, Vantor::Common::Friends::FriendshipAct act);
};

}  // namespace DAL
