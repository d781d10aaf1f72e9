#include "server/library/account/api/FriendsAPI.h"

#include <string>

#include "server/library/account/RoutePath.h"

namespace DAL {
namespace {

using Vantor::Common::Requests::Param;
using Vantor::Common::Requests::SimpleRequest;

SimpleRequest Request(const char* path, Param params, platform::HttpForm fields = {}) {
  SimpleRequest request(path);
  request.Params = params;
  if (!fields.empty()) request.CustomValues = std::move(fields);
  return request;
}

}  // namespace

BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Common::Friends::Friend>>
FriendsAPI::GetFriendList() {
  return BaseServerApi::CallServerAsync<Vantor::Common::Responses::ListItemResponse<Vantor::Common::Friends::Friend>>(
      Request(RoutePath::Friend::GetAll, Param::UserId));
}

BaseServerApi::HandlerPtr<Vantor::Common::Responses::AloneValueResponse<Vantor::Common::Friends::FriendFat>>
FriendsAPI::GetFriendFatAlone(int64_t friendId) {
  return BaseServerApi::CallServerAsync<
      Vantor::Common::Responses::AloneValueResponse<Vantor::Common::Friends::FriendFat>>(
      Request(RoutePath::Friend::GetFatAlone, Param::UserId, {{"friendId", std::to_string(friendId)}}));
}

FriendsAPI::ResponseHandler FriendsAPI::ClearAll() {
  return BaseServerApi::CallServerAsync<Vantor::Common::Responses::Response>(
      Request(RoutePath::Friend::Clear, Param::Token));
}

FriendsAPI::ResponseHandler FriendsAPI::FriendshipAct(int64_t friendId, Vantor::Common::Friends::FriendshipAct act) {
  return BaseServerApi::CallServerAsync<Vantor::Common::Responses::Response>(
      Request(RoutePath::Friend::Act, Param::Token,
              {{"act", std::to_string(static_cast<int>(act))}, {"friendId", std::to_string(friendId)}}));
}

}  // namespace DAL
