/*
 * Runs the player's party through private chat messages: each client holds its own member list,
 * and the leader's copy is sent out to bring the others in line. An invite carries the serialized
 * party; a player who accepts adopts it, sends his own record to its members and adds himself, and
 * the leader answers by sending the whole list round. An empty list stands for playing alone.
 * Pending invites are kept apart from the members until they are answered or time out, and changes
 * are told through onGroupUpdated.
 */
#include "social/GroupController.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/DateManager.h"
#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "match/RatingController.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "server/library/Settings.h"
#include "server/storage.h"
#include "server/userdata/UserCustomization.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserSkins.h"
#include "server/userdata/UserSkinsCustom.h"
#include "server/userdata/UserSuits.h"
#include "social/ChatController.h"
#include "social/FriendsController.h"
#include "social/MessageData.h"
#include "social/SocialHooks.h"

namespace {

using State = GroupMember::State;
using Type = MessageData::Type;

// Takes only text that is a positive number from end to end: "12a", "0", "-5" and an overflowing
// number all give an empty result.
std::optional<int64_t> ParseUserId(const std::string& text) {
  int64_t id = 0;
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (text.empty() || failure != std::errc() || end != text.data() + text.size() || id <= 0) return std::nullopt;
  return id;
}

// The shortest time between two refusals sent to the same non-member, so a client that keeps
// asking does not get a message for each request.
constexpr auto kRefusedUpdateEvery = std::chrono::seconds(10);

}  // namespace

GroupController::GroupController() {
  // A change of what the player wears reaches the other members.
  const ListenerKey key = ListenerKey::Slot(this, 1);
  ChatController::onFriendStatusChanged.Add(
      Listener<const std::string&, int>(key, [this](const std::string& user, int status) {
        // Works on this client's list alone: no message goes to the other members. A user outside
        // the party is passed over.
        if (status == 0 && GetState(user) != State::SOLO) RemoveMemberLocally(user);
      }));
  // The true argument makes a change of look while playing alone do nothing; otherwise it would
  // create a party of one.
  UserSkins::OnSkinChanged.Add(Listener<>(key, [this] { UpdateMeInGroup(true); }));
  UserSkinsCustom::OnSkinChanged.Add(Listener<>(key, [this] { UpdateMeInGroup(true); }));
  UserSuits::OnSuitChanged.Add(Listener<>(key, [this] { UpdateMeInGroup(true); }));
}

// The listeners go with the controller when it is reset (no destructor does it: at the program's
// exit the events may be gone before the controller).
void GroupController::ResetForTests() {
  // Checked first so that a controller that was never made is not asked for just to be reset. The
  // key must be built from the same address and slot as in the constructor, or the listeners stay
  // behind.
  if (Exists()) {
    const ListenerKey key = ListenerKey::Slot(&Instance(), 1);
    ChatController::onFriendStatusChanged.Remove(key);
    UserSkins::OnSkinChanged.Remove(key);
    UserSkinsCustom::OnSkinChanged.Remove(key);
    UserSuits::OnSuitChanged.Remove(key);
  }
  onGroupUpdated.Reset();
  Singleton::ResetForTests();
}

// --- state ---

// Read once the player is signed in: the controller may be made before that.
const std::string& GroupController::MyUserId() const {
  // An id that is not available yet is not remembered as such: the field stays empty and the next
  // call asks again.
  if (myUserId.empty()) {
    const auto userId = DAL::Settings::UserId();
    if (userId) myUserId = std::to_string(userId.Value());
  }
  return myUserId;
}

// The pointer refers into the member list and is good only until that list changes.
const GroupMember* GroupController::Find(const std::string& userId) const {
  auto it = std::find_if(members.begin(), members.end(), [&](const auto& entry) { return entry.first == userId; });
  return it == members.end() ? nullptr : &it->second;
}

// A user who is not in the list reads as SOLO, so callers use "not SOLO" as the test for
// membership.
GroupMember::State GroupController::GetState(const std::string& userId) const {
  const GroupMember* member = Find(userId);
  return member ? member->state : State::SOLO;
}

std::vector<GroupMember> GroupController::GetMembersList() const {
  std::vector<GroupMember> list;
  for (const auto& [id, member] : members) list.push_back(member);
  return list;
}

bool GroupController::CanJoinUs(const std::string&) const { return members.size() < MAX_GROUP_COUNT; }

bool GroupController::CanSendInvite(const std::string& userId) const {
  // A party not yet formed counts as one, since inviting makes the player its first member.
  // Pending invites hold places too: were MAX_GROUP_COUNT 4, two members and one pending invite
  // make 3 and one more may go out, while two pending make 4 and it is refused.
  const size_t count = members.empty() ? 1 : members.size();
  if (count + sendedInvites.size() > MAX_GROUP_COUNT - 1) return false;
  if (DataTransfer::UserData::Level < MIN_LEVEL_FOR_GROUP || Find(userId)) return false;
  // Only friends are checked for being online, and without a chat client they are refused. Other
  // users pass without this check.
  if (FriendsController::IsOurFriend(userId)) {
    const ChatController* chat = ChatController::instance;
    if (!chat || !chat->FriendIsOnline(userId)) return false;
  }
  if (members.empty()) return true;
  return GetMyState() == State::GROUP_LEADER && members.size() < MAX_GROUP_COUNT;
}

std::string GroupController::GetLeaderID() const {
  for (const auto& [id, member] : members) {
    if (member.state == State::GROUP_LEADER) return id;
  }
  return {};
}

std::vector<std::string> GroupController::GetIdsForPhoton() const {
  std::vector<std::string> ids;
  for (const auto& [id, member] : members) {
    if (id != MyUserId()) ids.push_back(id);
  }
  return ids;
}

// The floor can only raise the level: level 3 with a floor of 5 gives 5, level 8 stays 8.
int GroupController::OwnLevel() const { return std::max(static_cast<int>(DataTransfer::UserData::Level), levelFloor); }

// In a party the levels come from the members' records, the player's own being as fresh as its
// last update. Alone there is no record, so the current level is read directly.
int GroupController::GetHighestPlayerLevel() const {
  if (members.empty()) return OwnLevel();
  int highest = 0;
  for (const auto& [id, member] : members) highest = std::max(highest, static_cast<int>(member.level));
  return highest;
}

int GroupController::GetStrongestPlayerRating() const {
  if (members.empty()) return RatingController::Instance().playerRating;
  int strongest = 0;
  for (const auto& [id, member] : members) strongest = std::max(strongest, static_cast<int>(member.rating));
  return strongest;
}

bool GroupController::FromLeader(const std::string& sender) const {
  // The empty check matters because GetLeaderID returns an empty string when there is no leader;
  // without it an empty sender would match.
  return !sender.empty() && sender != MyUserId() && GetLeaderID() == sender;
}

// --- sending ---

void GroupController::SendToMembers(int type, const std::string& text, bool includeMe) const {
  ChatController* chat = ChatController::instance;
  if (!chat) {
    platform::Log::Error("CHAT CONTROLLER: Instance is null!");
    return;
  }
  for (const auto& [id, member] : members) {
    if (id == MyUserId() && !includeMe) continue;
    chat->SendNewPrivateMessage(id, text, static_cast<Type>(type));
  }
}

// --- inviting ---

void GroupController::CreateNewGroup() {
  GroupMember me = GetMeAsGroupMember();
  // Must be set by hand: the player is not in the list yet, so GetMeAsGroupMember has just made
  // him an ordinary member.
  me.state = State::GROUP_LEADER;
  members = {{MyUserId(), std::move(me)}};
  onGroupUpdated.Invoke();
}

void GroupController::SendInviteToGroup(const std::string& userId) {
  if (!ParseUserId(userId)) return;
  // The party has to exist before it is serialized below, because the receiver ignores an invite
  // whose party does not contain its sender.
  if (members.empty()) CreateNewGroup();
  if (ChatController* chat = ChatController::instance) {
    chat->SendNewPrivateMessage(userId, GetSerializedGroup(), Type::INVITE_TO_GROUP);
  }
  PropManager::SendGlobalMessage(platform::Localization::Get("1175"), 3.0f);
  if (std::find(sendedInvites.begin(), sendedInvites.end(), userId) == sendedInvites.end()) {
    sendedInvites.push_back(userId);
  }
  // When the wait is over the invite's place is freed, and a party that still has no second member
  // is dropped. An invite answered earlier is already gone from the list, so erasing it again does
  // nothing.
  DateManager::Instance()->SetTimeCounter(WAIT_GROUP_INVITE, [userId] {
    // The timer can outlast the controller, so it captures only the user id and looks the instance
    // up when it fires.
    if (!GroupController::Exists()) return;
    GroupController& group = GroupController::Instance();
    std::erase(group.sendedInvites, userId);
    if (group.members.size() < 2) {
      group.DropGroup();
    } else {
      onGroupUpdated.Invoke();
    }
  }, false);
}

// An id that cannot be read counts as refused, so such an invite never reaches the player.
bool GroupController::RefusedInviter(const std::string& inviterId) {
  const auto id = ParseUserId(inviterId);
  if (!id) return true;
  // Built from the parsed number, not the raw text, so "7" and "007" share one record.
  // DeclineInviteOnDay builds the key the same way.
  const std::string key = PREFS_DONT_GROUP + std::to_string(*id);
  platform::KeyValueStore& store = platform::Storage::Protected();
  if (!store.HasKey(key)) return false;
  const DateTime refusedAt = DateTime::FromTicks(store.GetLong(key));
  // Measured on the same clock that stamped the refusal. Were DONT_GROUP_HOURS 24, a refusal at
  // 10:00 would hold until 10:00 the next day; after that the record is deleted and later checks
  // end at HasKey.
  if (refusedAt.AddSeconds(DONT_GROUP_HOURS * 3600.0) > GetServerDateTime::dtm) return true;
  store.DeleteKey(key);
  return false;
}

void GroupController::ProceedInvite(const std::string& leaderId, const std::string& party) {
  // In any other scene the invite is dropped without an answer to the sender.
  if (platform::SceneManager::GetActiveScene().Name() != storage::Scene::GARAGE_PLAYER) return;
  if (GetMyState() != State::SOLO) {
    if (ChatController* chat = ChatController::instance) {
      chat->SendNewPrivateMessage(leaderId, "", Type::ALREADY_IN_GROUP);
    }
    return;
  }
  // The two answer callbacks take no arguments and read the invite from these fields, so both must
  // be set before the question is asked.
  lastInviteParty = party;
  lastInviterId = leaderId;
  if (RefusedInviter(leaderId)) return;
  const GroupMembers invite = GroupJson::Read(party);
  auto inviter = std::find_if(invite.begin(), invite.end(), [&](const auto& entry) { return entry.first == leaderId; });
  if (inviter == invite.end()) return;
  const std::string question =
      platform::Localization::Format("1174", "[87CEFA]" + inviter->second.nickName + "[FFFFFFFF]");
  platform::Log::Info("GROUP: invite from {}", leaderId);
  if (SocialHooks::askQuestion) {
    SocialHooks::askQuestion(question, [] { GroupController::Instance().AcceptInvite(); },
                             [] { GroupController::Instance().DeclineInvite(); }, WAIT_GROUP_INVITE);
  }
}

// The adopted party must be in place first: UpdateMeInGroup sends this player's record to whoever
// is in the list and then adds him to it.
void GroupController::AcceptInvite() {
  members = GroupJson::Read(lastInviteParty);
  SocialHooks::Call(SocialHooks::closeMenus);
  UpdateMeInGroup(false);
}

void GroupController::DeclineInvite() {
  if (ChatController* chat = ChatController::instance) {
    chat->SendNewPrivateMessage(lastInviterId, "", Type::DECLINE_GROUP);
  }
}

// Declines as usual and also stores the time, which RefusedInviter checks before the next question
// from this inviter.
void GroupController::DeclineInviteOnDay() {
  DeclineInvite();
  if (const auto id = ParseUserId(lastInviterId)) {
    platform::Storage::Protected().SetLong(PREFS_DONT_GROUP + std::to_string(*id), GetServerDateTime::dtm.Ticks());
  }
}

// --- the party's records ---

GroupMember GroupController::GetMeAsGroupMember() const {
  GroupMember me;
  me.userId = MyUserId();
  me.nickName = DataTransfer::UserData::Name;
  // A player already in the list keeps his state, so a leader who changes his outfit stays leader;
  // one who is not in it yet joins as a member.
  me.state = Find(MyUserId()) ? GetMyState() : State::GROUP_MEMBER;
  me.rating = RatingController::Instance().playerRating;
  me.level = OwnLevel();
  me.skin = UserCustomization::Instance().GetUglyNameCurrentSkin();
  me.suitId = UserSuits::Instance().CurrentSuit();
  if (SocialHooks::currentArmor) me.armorSet = SocialHooks::currentArmor();
  return me;
}

void GroupController::UpdateMeInGroup(bool skipIfSolo) {
  if (skipIfSolo && members.empty()) return;
  const GroupMember me = GetMeAsGroupMember();
  SendToMembers(static_cast<int>(Type::ACCEPT_GROUP), me.ToJson(), true);
  AddOrReplace(MyUserId(), me);
  onGroupUpdated.Invoke();
}

void GroupController::AddOrReplace(const std::string& userId, const GroupMember& member) {
  auto it = std::find_if(members.begin(), members.end(), [&](const auto& entry) { return entry.first == userId; });
  if (it == members.end()) {
    members.emplace_back(userId, member);
  } else {
    it->second = member;
  }
  onGroupUpdated.Invoke();
  // Only the leader passes the list on, so members learn of each other through him and do not set
  // off further messages. With A leading and B in the party, C's record makes A send A, B and C to
  // both B and C.
  if (GetMyState() == State::GROUP_LEADER) SendToMembers(static_cast<int>(Type::UPDATE_GROUP), GetSerializedGroup(), false);
}

// An empty text means two things. Sent to a leader it is a request for the party; sent by the
// leader to a member it says that the member no longer belongs to it.
void GroupController::UpdateGroup(const std::string& fromUserId, const std::string& party) {
  ChatController* chat = ChatController::instance;
  switch (GetMyState()) {
    case State::GROUP_LEADER: {
      // A leader answers requests (a member's empty text); a party sent to a leader comes from
      // another client that holds itself leader and gets no answer, so the two never answer
      // each other without end.
      if (!party.empty() || !chat) return;
      if (GetState(fromUserId) == State::GROUP_MEMBER) {
        chat->SendNewPrivateMessage(fromUserId, GetSerializedGroup(), Type::UPDATE_GROUP);
        return;
      }
      const auto now = std::chrono::steady_clock::now();
      auto last = refusedUpdates.find(fromUserId);
      // Someone refused at 0 seconds who asks again at 4 gets no answer, but at 12 is refused
      // anew. The steady clock keeps this right when the device's time is changed.
      if (last != refusedUpdates.end() && now - last->second < kRefusedUpdateEvery) return;
      // Keeps the table from growing without limit. Clearing it costs at most an earlier repeat of
      // a refusal.
      if (refusedUpdates.size() >= 64) refusedUpdates.clear();
      refusedUpdates[fromUserId] = now;
      chat->SendNewPrivateMessage(fromUserId, "", Type::UPDATE_GROUP);
      return;
    }
    case State::GROUP_MEMBER: {
      if (!FromLeader(fromUserId)) return;
      if (party.empty()) {
        DropGroup();
        return;
      }
      // Merges instead of replacing: known members are overwritten and new ones appended, but a
      // member missing from the received party stays. Removals travel as DELETE_GROUP_MEMBER.
      for (auto& received : GroupJson::Read(party)) {
        auto it = std::find_if(members.begin(), members.end(),
                               [&](const auto& entry) { return entry.first == received.first; });
        if (it == members.end()) {
          members.push_back(std::move(received));
        } else {
          it->second = std::move(received.second);
        }
      }
      onGroupUpdated.Invoke();
      return;
    }
    case State::SOLO:
      return;
  }
}

// Lets a member find out whether he still belongs: the leader answers with the party, or with an
// empty text that makes UpdateGroup drop it here.
void GroupController::CheckGroupState() {
  if (GetMyState() != State::GROUP_MEMBER) return;
  const std::string leader = GetLeaderID();
  if (ChatController* chat = ChatController::instance; chat && !leader.empty()) {
    chat->SendNewPrivateMessage(leader, "", Type::UPDATE_GROUP);
  }
}

// --- removal ---

void GroupController::RemoveMemberLocally(const std::string& userId) {
  auto it = std::find_if(members.begin(), members.end(), [&](const auto& entry) { return entry.first == userId; });
  if (it == members.end()) return;
  // Leadership is not handed on: when the leader goes, or this player himself, the whole party
  // ends on this client.
  if (userId == MyUserId() || it->second.state == State::GROUP_LEADER) {
    DropGroup();
    return;
  }
  members.erase(it);
  // With only A and B in the party, removing B leaves A alone, and a party of one is dropped
  // instead of kept.
  if (members.size() == 1 && members.front().first == MyUserId()) {
    DropGroup();
  } else {
    onGroupUpdated.Invoke();
  }
}

void GroupController::RemoveGroupMemberForAllClients(const std::string& userId) {
  // Everyone in the party hears it, the removed player and this one (through its echo) too.
  SendToMembers(static_cast<int>(Type::DELETE_GROUP_MEMBER), userId, false);
}

void GroupController::RemoveMyselfForAllClients() {
  // The message has to go out before the drop, as the receivers are taken from the member list
  // that DropGroup empties.
  RemoveGroupMemberForAllClients(MyUserId());
  DropGroup();
}

// Clears this client's party only and sends nothing; telling the others is up to the caller.
void GroupController::DropGroup() {
  members.clear();
  refusedUpdates.clear();
  onGroupUpdated.Invoke();
}

// --- playing together ---

void GroupController::StartGame(GameMode mode) {
  if (!ChatController::instance) platform::Log::Error("CHAT CONTROLLER: Instance is null!");
  // The mode travels as its enum number in decimal text, so all clients must number the modes
  // alike.
  SendToMembers(static_cast<int>(Type::START_GROUP_GAME), std::to_string(static_cast<int>(mode)), false);
}

void GroupController::LeaderGoesGarage() { SendToMembers(static_cast<int>(Type::LEADER_GOES_GARAGE), "", false); }

// --- received party messages ---

void GroupController::OnAcceptGroup(const std::string& sender, const std::string& memberJson) {
  // Looked up before the erase below, which would otherwise remove the proof that this player
  // invited the sender.
  const bool invited = std::find(sendedInvites.begin(), sendedInvites.end(), sender) != sendedInvites.end();
  std::erase(sendedInvites, sender);
  auto member = GroupMember::FromJson(memberJson);
  // Only the sender's own record, and only from a member or a user this player invited: a
  // stranger's record never joins the party.
  if (!member || member->userId != sender) return;
  const bool isMember = GetState(sender) != State::SOLO;
  if (!isMember && !invited) return;
  if (const GroupMember* known = Find(sender)) {
    member->state = known->state;  // a member never makes itself leader
  } else {
    member->state = State::GROUP_MEMBER;
  }
  // A member's fresh record is taken even when the party is full, since it replaces his old one; a
  // newcomer needs a free place.
  if (isMember || CanJoinUs(sender)) AddOrReplace(sender, *member);
}

void GroupController::OnDeleteGroupMember(const std::string& sender, const std::string& userId) {
  // A member about itself, the leader about anyone, or this player's own echo.
  const bool allowed = sender == MyUserId() || sender == userId || FromLeader(sender);
  // The sender must still be in the party. This also stops the player's own echo after he has
  // left: his list is empty by then, so he reads as SOLO.
  if (!allowed || GetState(sender) == State::SOLO) return;
  RemoveMemberLocally(userId);
}

void GroupController::OnDeclineGroup(const std::string& sender) {
  // Frees the place at once instead of at the end of the wait. A party with nobody else in it
  // remains until the invite's timer drops it.
  std::erase(sendedInvites, sender);
  onGroupUpdated.Invoke();
}
