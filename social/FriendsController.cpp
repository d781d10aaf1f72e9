/*
 * Keeps one shared list of friend rows in step with the server: acts go out as asynchronous
 * requests, and their answers edit the rows, tell the listeners and, for some acts, send the other
 * player a chat notice. Notices that come in from other players edit the same rows without a
 * request. Since rows can change between a request and its answer, the callbacks carry the user's
 * id and search the list again instead of holding on to a row. Failures of the list, invite and
 * answer requests end in one handler, which shows the message and hides the loading overlay.
 */
#include "social/FriendsController.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/DebugZK.h"
#include "core/PropManager.h"
#include "platform/ui/Localization.h"
#include "server/DALProxy.h"
#include "server/library/ErrorCode.h"
#include "server/library/account/api/FriendsAPI.h"
#include "social/ChatController.h"
#include "social/ChatPanel.h"
#include "social/MessageData.h"
#include "social/SocialHooks.h"

namespace {

using Vantor::Common::Friends::FriendshipAct;
using Vantor::Common::Friends::FriendshipStatus;

// Accepts the text only when the whole of it is a number: for "12a" from_chars reads 12 and stops
// at the letter, so end falls short of the text's end and the result is empty. A number too large
// for 64 bits fails too.
std::optional<int64_t> ParseId(std::string_view text) {
  int64_t id = 0;
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (text.empty() || failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

// Used for log lines only. The switch has no default, so a compiler can warn when a status is
// added; a value outside the enumerators falls through to "Unknown".
const char* StatusName(FriendshipStatus status) {
  switch (status) {
    case FriendshipStatus::InviteSent: return "InviteSent";
    case FriendshipStatus::InviteReceived: return "InviteReceived";
    case FriendshipStatus::Friendship: return "Friendship";
    case FriendshipStatus::InMyBalckList: return "InMyBalckList";
    case FriendshipStatus::InHisBlackList: return "InHisBlackList";
    case FriendshipStatus::NoLink: return "NoLink";
    case FriendshipStatus::IsMutualBlackList: return "IsMutualBlackList";
  }
  return "Unknown";
}

// Best effort: without a connected chat the notice is dropped, not kept for later. The text is
// empty because the message type alone tells the receiver what happened.
void Notify(int64_t userId, MessageData::Type type) {
  ChatController* chat = ChatController::instance;
  if (chat && chat->IsConnected()) chat->SendNewPrivateMessage(std::to_string(userId), "", type);
}

}  // namespace

void FriendsController::ResetForTests() {
  Friends.clear();
  OnFriendsUpdated.Reset();
}

// A template because the list reply and the plain reply are different types that share the Error
// field. The error's name is also the end of the localization key, so each code shown to the
// player needs an "Error_" text.
template <typename Reply>
void FriendsController::OnError(const Reply& reply) {
  const std::string name = Vantor::Enums::ErrorCodeText(reply.Error);
  DebugZK::Log(DebugZK::Type::FRIENDS, "FRIENDS CONTROLLER: Error = " + name);
  PropManager::SendGlobalMessage(platform::Localization::Get("Error_" + name), 3.0f);
  SocialHooks::Call(SocialHooks::hideLoadingOverlay);
}

// Loads in two stages: the list gives ids and states, then one request per row fetches name, level
// and wins. Listeners are told after the first stage and again after each matching detail, so
// three friends can mean four updates, the first with the names still blank.
void FriendsController::GetFriendList() {
  DebugZK::Log(DebugZK::Type::FRIENDS, "FRIENDS CONTROLLER: Getting friends list...");
  using List = Vantor::Common::Responses::ListItemResponse<Vantor::Common::Friends::Friend>;
  DALProxy::Request<List>(
      DAL::FriendsAPI::GetFriendList(),
      [](const List& reply) {
        if (!reply.Items || reply.Items->empty()) return;
        Friends.clear();
        for (const auto& item : *reply.Items) {
          Row row;
          row.Id = item.Id;
          row.State = item.State;
          Friends.push_back(row);
        }
        using Detail = Vantor::Common::Responses::AloneValueResponse<Row>;
        for (const Row& row : Friends) {
          // Copied out of the row, since the callback may run after the list has been rebuilt and
          // the reference is gone.
          const int64_t id = row.Id;
          DALProxy::Request<Detail>(DAL::FriendsAPI::GetFriendFatAlone(id), [id](const Detail& detail) {
            if (detail.Value.Id != id) return;
            // The row is looked up again because it may have moved or vanished by now. There is no
            // break, so a user who stands in the list twice gets both rows filled. The state is
            // not taken from the detail, which keeps a change made in the meantime.
            for (Row& target : Friends) {
              if (target.Id != id) continue;
              target.Level = detail.Value.Level;
              target.Name = detail.Value.Name;
              target.Wins = detail.Value.Wins;
              DebugZK::Log(DebugZK::Type::FRIENDS, "FRIENDS CONTROLLER: Friend loaded " + target.Name + " state: " +
                                                       StatusName(target.State) + " rate " + std::to_string(target.Wins));
            }
            Raise();
          });
        }
        Raise();
      },
      [](const List& reply) { OnError(reply); });
}

// True means that the invite was sent off, not that the server took it. A received invite from the
// same user does not stop a new one here, which is one way for a user to get two rows.
bool FriendsController::AddFriend(int64_t userId, const std::string& userNickname) {
  const bool known = std::any_of(Friends.begin(), Friends.end(), [&](const Row& row) {
    return row.Id == userId && (row.State == Status::InviteSent || row.State == Status::Friendship);
  });
  if (known) {
    PropManager::SendGlobalMessage(platform::Localization::Get("Error_240"), 3.0f);
    return false;
  }
  Row row;
  row.Id = userId;
  row.Name = userNickname;
  row.State = Status::InviteSent;
  SendInvite(std::move(row));
  return true;
}

void FriendsController::SendInvite(Row friendData) {
  friendData.State = Status::InviteSent;
  // Read before the row is moved into the list, as both callbacks need it afterwards.
  const int64_t id = friendData.Id;
  // The row goes in before the server answers, so a second AddFriend for this user is refused
  // while the first is pending. The error callback takes it out again.
  Friends.push_back(std::move(friendData));
  using Reply = Vantor::Common::Responses::Response;
  // Each act keeps its own user to its answer: one shared "current" user let an invite made
  // while another act was pending turn that act's answer onto the invited user.
  DALProxy::Request<Reply>(
      DAL::FriendsAPI::FriendshipAct(id, FriendshipAct::SendInvite),
      [id](const Reply&) {
        PropManager::SendGlobalMessage(platform::Localization::Get("1164"), 3.0f);
        // An invite made from a chat line is announced at once, to the invited user (never to
        // whichever line is selected by the time the answer comes); one made elsewhere is seen
        // at the other's next list load.
        if (ChatPanel::HasSelectedMessage()) Notify(id, MessageData::Type::INVITE_FRIEND);
      },
      [id](const Reply& reply) {
        RemoveRows(id, Status::InviteSent);
        OnError(reply);
      });
}

// Matches on state as well as id, so undoing a sent invite leaves an invite received from the same
// user in place.
void FriendsController::RemoveRows(int64_t id, Status state) {
  std::erase_if(Friends, [&](const Row& row) { return row.Id == id && row.State == state; });
}

// Shared path of accepting, declining and deleting. The rows stay untouched until the server
// agrees, so a failure needs no undoing; the overlay shown here is hidden by the success callback
// or by OnError.
void FriendsController::Answer(int64_t playerId, Act act) {
  SocialHooks::Call(SocialHooks::showLoadingOverlay);
  const FriendshipAct sent = act == Act::Accept    ? FriendshipAct::AcceptInvite
                             : act == Act::Decline ? FriendshipAct::CancelInvite
                                                   : FriendshipAct::DeleteLink;
  using Reply = Vantor::Common::Responses::Response;
  DALProxy::Request<Reply>(
      DAL::FriendsAPI::FriendshipAct(playerId, sent),
      [playerId, act](const Reply&) {
        if (act == Act::Accept) {
          for (Row& row : Friends) {
            if (row.Id == playerId && row.State == Status::InviteReceived) {
              row.State = Status::Friendship;
              break;
            }
          }
          if (ChatController::instance) ChatController::instance->WeAcceptedFriend(std::to_string(playerId));
          Notify(playerId, MessageData::Type::ACCEPT_FRIEND);
        } else if (act == Act::Decline) {
          // Declining sends the other player no chat notice, unlike accepting and deleting.
          RemoveRows(playerId, Status::InviteReceived);
        } else {
          RemoveRows(playerId, Status::Friendship);
          Notify(playerId, MessageData::Type::DELETE_FRIEND);
        }
        Raise();
        SocialHooks::Call(SocialHooks::hideLoadingOverlay);
      },
      [](const Reply& reply) { OnError(reply); });
}

void FriendsController::AcceptInvite(int64_t playerId) { Answer(playerId, Act::Accept); }
void FriendsController::DeleteInvite(int64_t playerId) { Answer(playerId, Act::Decline); }
void FriendsController::DeleteFriend(int64_t playerId) { Answer(playerId, Act::Remove); }

// Whatever state the caller set is replaced. Only received invites count as duplicates, so a user
// this player has invited as well gets a second row.
void FriendsController::AddNewInvite(Row newFriend) {
  newFriend.State = Status::InviteReceived;
  // A second invite from the same user adds nothing.
  const bool known = std::any_of(Friends.begin(), Friends.end(), [&](const Row& row) {
    return row.Id == newFriend.Id && row.State == Status::InviteReceived;
  });
  if (!known) Friends.push_back(std::move(newFriend));
  Raise();
}

// Only a row that is waiting for an answer becomes a friendship; a notice from a user who was
// never invited changes no row.
void FriendsController::PlayerAcceptedOurInvate(int64_t friendId) {
  for (Row& row : Friends) {
    if (row.Id == friendId && row.State == Status::InviteSent) {
      row.State = Status::Friendship;
      break;
    }
  }
  Raise();
}

// Drops every row of that user in whatever state, pending invites included. The ids are compared
// as text, so text that is no number simply matches nothing.
void FriendsController::SomeoneRemoveUs(std::string_view playerId) {
  std::erase_if(Friends, [&](const Row& row) { return std::to_string(row.Id) == playerId; });
  Raise();
}

// Stricter than AddFriend: a row in any state, a received invite or a blacklist entry too, rules
// the user out. During a battle it is refused unless OnlineMatch() holds.
bool FriendsController::CanSendInvite(std::string_view playerId) {
  if (!SocialHooks::OnlineMatch() && SocialHooks::InBattle()) return false;
  const auto id = ParseId(playerId);
  if (!id) return false;
  return std::none_of(Friends.begin(), Friends.end(), [&](const Row& row) { return row.Id == *id; });
}

bool FriendsController::IsOurFriend(std::string_view playerId) {
  const auto id = ParseId(playerId);
  if (!id) return false;
  auto row = std::find_if(Friends.begin(), Friends.end(), [&](const Row& r) { return r.Id == *id; });
  return row != Friends.end() && row->State == Status::Friendship;
}
