#pragma once
// What the player does to a link with another user.
#include <cstdint>

namespace Vantor::Common::Friends {

enum class FriendshipAct : uint8_t {
  SendInvite = 1,
  AcceptInvite = 2,
  CancelInvite = 3,
  ToBlackList = 4,
  DeleteLink = 5,
};

}  // namespace Vantor::Common::Friends
