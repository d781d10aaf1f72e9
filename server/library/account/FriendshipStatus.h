#pragma once
// The link between the player and another user, as the player sees it.
#include <cstdint>

namespace Vantor::Common::Friends {

enum class FriendshipStatus : uint8_t {
  InviteSent = 1,
  InviteReceived = 2,
  Friendship = 3,
  InMyBalckList = 4,
  InHisBlackList = 5,
  NoLink = 6,
  IsMutualBlackList = 7,
};

}  // namespace Vantor::Common::Friends
