#pragma once
// The player's friend list for the whole run: friends, invites received and invites sent. The
// rows mirror the game server's (FriendsAPI); every act is sent there, and each change the
// other player must see at once is also announced to them with a private chat notice
// (ChatController). Listeners hear every change through OnFriendsUpdated. Main thread only;
// answers arrive through tasks hosted by DateManager.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventHandler.h"
#include "server/library/account/FriendFat.h"

class FriendsController {
 public:
  using Row = Vantor::Common::Friends::FriendFat;
  using Status = Vantor::Common::Friends::FriendshipStatus;

  // In the server's order, then the rows added since; one user may stand in it twice.
  static inline std::vector<Row> Friends;
  static inline Event<FriendsController> OnFriendsUpdated{EventStart::EmptyHandler};

  static void GetFriendList();
  // False (with "Error_240") when that user is already invited or a friend.
  static bool AddFriend(int64_t userId, const std::string& userNickname);
  static void SendInvite(Row friendData);
  static void AcceptInvite(int64_t playerId);
  static void DeleteInvite(int64_t playerId);
  static void DeleteFriend(int64_t playerId);

  // Notices from the other player (the chat protocol's friendship messages).
  static void AddNewInvite(Row newFriend);
  static void PlayerAcceptedOurInvate(int64_t friendId);
  static void SomeoneRemoveUs(std::string_view playerId);

  static bool CanSendInvite(std::string_view playerId);
  static bool IsOurFriend(std::string_view playerId);

  static void ResetForTests();

 private:
  // What an act does when the server answers it without error.
  enum class Act { Accept, Decline, Remove };
  static void Answer(int64_t playerId, Act act);
  static void RemoveRows(int64_t id, Status state);
  template <typename Reply>
  static void OnError(const Reply& reply);
  static void Raise() { OnFriendsUpdated.Invoke(); }
};
