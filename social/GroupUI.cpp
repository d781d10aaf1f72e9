/*
 * Draws the party into the figure blocks and runs a member's search for the leader's room. Awake
 * ties UpdateView to onGroupUpdated, so a party change redraws the blocks; a tap goes the other
 * way, through a question to GroupController's removal. The search needs no view: its static
 * functions run from StartFindingLeader through FindLeader to AskForLeader, and OnFriendsFound
 * then joins the room, asks again or gives up. The searching flag links these steps, and answers
 * that come while it is off are dropped.
 */
#include "social/GroupUI.h"

#include <fmt/format.h>

#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/realtime/SharedRealtime.h"
#include "platform/task/Waits.h"
#include "platform/ui/Localization.h"
#include "social/ChatController.h"
#include "social/GroupController.h"
#include "social/SocialHooks.h"

namespace {

using State = GroupMember::State;

// A search is on from the leader's start until the leader's room is joined or the player is
// no longer a member.
bool searching = false;

// The flag's address serves only as a fixed identity, so that Awake and OnDestroy name the same
// listener; its value plays no part.
const ListenerKey kViewKey = ListenerKey::Slot(&searching, 1);

}  // namespace

void GroupUI::ResetForTests() {
  instance = nullptr;
  searching = false;
}

void GroupMemberUI::Setup(const GroupMember& member) {
  const GroupController& group = GroupController::Instance();
  if (nameLabel) nameLabel->SetText(member.nickName);
  if (stateLabel) {
    stateLabel->SetText(GroupMember::StateName(member.state));
    stateLabel->GetGameObject().SetActive(GlobalVariables::debug);
  }
  if (wings) wings->SetActive(member.state == State::GROUP_LEADER);
  // The leader can remove anyone, a member only itself. With A leading B and C, B's client shows
  // the remove button on B's block and the star on those of A and C.
  const bool removable = group.GetMyState() == State::GROUP_LEADER || member.userId == group.MyUserId();
  if (removeButton) removeButton->SetActive(removable);
  if (star) star->SetActive(!removable);
  GetGameObject().SetActive(true);
}

void GroupUI::Awake() {
  instance = this;
  // The listener captures no view and goes through instance, so it does nothing while there is
  // none.
  GroupController::onGroupUpdated.Add(Listener<>(kViewKey, [] {
    if (GroupUI::instance) GroupUI::instance->UpdateView();
  }));
}

void GroupUI::Start() {
  // The event lets the other listeners catch up with a party that already exists; the direct call
  // below also covers the solo player, for whom nothing is raised.
  if (GroupController::Instance().InGroup()) GroupController::Instance().RaiseGroupUpdated();
  UpdateView();
}

void GroupUI::OnDestroy() {
  // The listener key is shared by all views, so one that has been replaced as instance must not
  // remove the listener its successor relies on.
  if (instance != this) return;
  instance = nullptr;
  GroupController::onGroupUpdated.Remove(kViewKey);
}

void GroupUI::UpdateView() {
  currentGroup = GroupController::Instance().GetMembersList();
  // Every block is emptied before the members are drawn, so a party that shrinks from three to two
  // leaves no old figure or user id in the third.
  for (PlayerBlock& block : blocks) {
    if (block.heroDummy) block.heroDummy->SetActive(false);
    if (dressFigure) dressFigure(block, nullptr);
    if (block.memberUi) block.memberUi->GetGameObject().SetActive(false);
    block.userId.clear();
    block.nickname.clear();
  }
  for (size_t i = 0; i < currentGroup.size() && i < blocks.size(); ++i) {
    PlayerBlock& block = blocks[i];
    block.userId = currentGroup[i].userId;
    block.nickname = currentGroup[i].nickName;
    if (block.heroDummy) block.heroDummy->SetActive(true);
    // The pointer leads into currentGroup and holds only until the next UpdateView replaces that
    // list.
    if (dressFigure) dressFigure(block, &currentGroup[i]);
    if (block.memberUi) block.memberUi->Setup(currentGroup[i]);
  }
}

std::vector<std::string> GroupUI::ShownNames() const {
  std::vector<std::string> names;
  for (const PlayerBlock& block : blocks) {
    if (!block.userId.empty()) names.push_back(block.nickname);
  }
  return names;
}

void GroupUI::OnMemberClick(size_t blockIndex) {
  if (blockIndex >= blocks.size() || blocks[blockIndex].userId.empty()) return;
  lastTapped = blockIndex;
  const GroupController& group = GroupController::Instance();
  const PlayerBlock& block = blocks[blockIndex];
  std::string question;
  // The own block comes first, so that leader and member alike are asked about leaving; on
  // another's block only the leader gets a question.
  if (block.userId == group.MyUserId()) {
    question = platform::Localization::Get("1180");
  } else if (group.GetMyState() != State::GROUP_LEADER) {
    return;
  } else {
    question = platform::Localization::Format("1176", "[53C2FFFF]" + block.nickname + "[FFFFFFFF]");
  }
  if (!SocialHooks::askQuestion) return;
  // The answer can come after the view is gone, so the callback holds a Ref and tests it.
  platform::Ref<GroupUI> self(this);
  SocialHooks::askQuestion(question, [self] {
    if (self) self->AcceptDelete();
  }, nullptr, -1);
}

void GroupUI::AcceptDelete() {
  if (lastTapped >= blocks.size() || blocks[lastTapped].userId.empty()) return;
  GroupController::Instance().RemoveGroupMemberForAllClients(blocks[lastTapped].userId);
}

// --- the leader search ---

void GroupUI::StartFindingLeader(GameMode gameMode) {
  platform::Log::Info("GROUP CONNECT: Start finding leader...");
  PropManager::SendGlobalMessage(platform::Localization::Get("1182"), 3.0f);
  SocialHooks::Call(SocialHooks::showLoadingOverlay);
  ChatController* chat = ChatController::instance;
  if (!chat) {
    platform::Log::Error("CHAT CONTROLLER: Instance is null!");
    return;
  }
  chat->StartTask(FindLeader(gameMode));
}

platform::Task GroupUI::FindLeader(GameMode gameMode) {
  // The mode is stored before the waits because OnFriendsFound, which joins the room later, gets
  // no mode of its own.
  GroupController::Instance().LeaderGameMode = gameMode;
  searching = true;
  platform::RealtimeClient& client = platform::SharedRealtime();
  if (!client.IsConnected()) SocialHooks::Call(SocialHooks::connectToRooms);
  co_await platform::WaitUntil([] { return platform::SharedRealtime().IsConnected(); });
  co_await platform::WaitUntil([] { return platform::SharedRealtime().InLobby(); });
  // The answer comes to the chat controller: where the room service's callbacks go to a set of
  // receivers (the matchmaking's), the chat controller joins it.
  platform::ReceiverRegistry& receivers = platform::SharedRealtime().Receivers();
  if (ChatController* chat = ChatController::instance; chat && receivers.HasSet()) receivers.Add(chat->GetGameObject());
  AskForLeader();
}

void GroupUI::AskForLeader() {
  const std::string leader = GroupController::Instance().GetLeaderID();
  // With no leader to ask for, or a query that cannot be sent, no answer would come to end the
  // search, so it ends here and the overlay goes.
  if (leader.empty() || !platform::SharedRealtime().FindFriends({leader})) {
    searching = false;
    SocialHooks::Call(SocialHooks::hideLoadingOverlay);
  }
}

void GroupUI::OnFriendsFound(const std::vector<platform::FriendInfo>& friends) {
  platform::Log::Info("GROUP UI: Getting friends data!");
  if (!searching) return;
  GroupController& group = GroupController::Instance();
  // Only the leader's id was asked for, so the first entry is the leader.
  if (!friends.empty() && friends.front().IsInRoom()) {
    searching = false;
    platform::Log::Info("GROUP CONNECT: Leader now in room: " + friends.front().room);
    if (SocialHooks::joinRoom) SocialHooks::joinRoom(friends.front().room, group.LeaderGameMode);
    return;
  }
  // The leader is in no room yet: each answer sends the next query, until a room turns up, the
  // player stops being a member or a query cannot be sent.
  if (group.GetMyState() == State::GROUP_MEMBER) {
    AskForLeader();
    return;
  }
  searching = false;
  SocialHooks::Call(SocialHooks::hideLoadingOverlay);
}
