/*
 * Builds the friends panel's widgets and keeps its table of rows in step with FriendsController's
 * list and ChatController's online states. Showing the panel, folding a section or a change in
 * either source ends in FillTable, which restarts Fill, a task that spreads the rebuild over
 * several frames. Fill sorts the list into invites, online and offline friends, spawns FriendSlot
 * rows for the open sections and writes both header counts. _spawnedSlots remembers the rows so
 * that the next run can destroy them.
 */
#include "ui/FriendsPanel.h"

#include <algorithm>
#include <string>

#include "platform/object/ChildObject.h"
#include "platform/object/GameObject.h"
#include "platform/object/Quaternions.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIGrid.h"
#include "social/ChatController.h"
#include "social/FriendsController.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/SocialPanel.h"

namespace {

using Row = FriendsController::Row;

// By name, ordinal; a row whose details have not arrived has no name and sorts with any.
void SortByName(std::vector<Row>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return !a.Name.empty() && !b.Name.empty() && a.Name < b.Name;
  });
}

// Half a turn about z when folded, none when open; both sections start open, which fits the arrows
// as built.
void TurnArrow(const platform::Ref<platform::GameObject>& arrow, bool folded) {
  if (arrow) arrow->GetTransform().SetLocalRotation(platform::Quaternions::Euler(0.0f, 0.0f, folded ? 180.0f : 0.0f));
}

}  // namespace

// OnClosed and All are static and outlive a panel. Clearing All drops the pointers only; the rows
// themselves are not destroyed.
void FriendsPanel::ResetForTests() {
  OnClosed.Reset();
  FriendSlot::All.clear();
}

void FriendsPanel::BuildResource(platform::GameObject& root) {
  // The FriendsPanel component has to be on the root before this runs. The button handlers hold a
  // Ref and test it, so a click after the panel is gone does nothing.
  auto* panel = root.GetComponent<FriendsPanel>();
  platform::Ref<FriendsPanel> self(panel);
  panel->_inviteCountLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&root, "InvitesHeader", ""));
  MenuPanelFactory::AddButton(&root, "ButtonInvites", "Invites", [self] {
    if (self) self->SwitchInvites();
  });
  panel->_spriteArrowInvites = platform::Ref<platform::GameObject>(platform::CreateChild(root, "ArrowInvites"));
  panel->_friendsCountLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(&root, "FriendsHeader", ""));
  MenuPanelFactory::AddButton(&root, "ButtonFriends", "Friends", [self] {
    if (self) self->SwitchFriends();
  });
  panel->_spriteArrowFriends = platform::Ref<platform::GameObject>(platform::CreateChild(root, "ArrowFriends"));
  platform::GameObject* table = platform::CreateChild(root, TableName);
  auto* grid = table->AddComponent<platform::UIGrid>();
  grid->arrangement = platform::UIGrid::Arrangement::Vertical;
  grid->cellWidth = 900.0f;
  grid->cellHeight = 70.0f;
  panel->_table = platform::Ref<platform::GameObject>(table);
  SocialPanel::BuildTab(*platform::CreateChild(root, "NewsTab"));
  // The public chat window of the player's language.
  MenuPanelFactory::AddButton(&root, "ButtonChat", "Chat", [] { MenuEvents::OpenMenuEvent(MenuType::Chat, nullptr); });
  MenuPanelFactory::AddButton(&root, "ButtonClose", "Close", [self] {
    if (self) self->Close();
  });
}

void FriendsPanel::OnShow() {
  // The dash stands until Fill writes the real counts.
  if (_friendsCountLabel) _friendsCountLabel->SetText(platform::Localization::Get("0201") + " ( - )");
  if (_inviteCountLabel) _inviteCountLabel->SetText(platform::Localization::Get("0202") + " ( - )");
  // However often OnShow runs, the flag keeps a single subscription, so one update starts one
  // fill.
  if (!subscribed) {
    FriendsController::OnFriendsUpdated += Listener<>(this, &FriendsPanel::FillTable);
    ChatController::onFriendStatusChanged += Listener<const std::string&, int>(this, &FriendsPanel::OnFriendStatusChanged);
    subscribed = true;
  }
  FriendsController::GetFriendList();
  if (ChatController* chat = ChatController::instance; chat && !chat->IsConnected()) chat->Initialize();
  // The list held already shows while the reload runs.
  FillTable();
}

void FriendsPanel::OnDestroy() {
  if (!subscribed) return;
  FriendsController::OnFriendsUpdated -= Listener<>(this, &FriendsPanel::FillTable);
  ChatController::onFriendStatusChanged -= Listener<const std::string&, int>(this, &FriendsPanel::OnFriendStatusChanged);
  subscribed = false;
}

void FriendsPanel::SwitchInvites() {
  _invitesOpened = !_invitesOpened;
  TurnArrow(_spriteArrowInvites, !_invitesOpened);
  FillTable();
}

void FriendsPanel::SwitchFriends() {
  _friendsOpened = !_friendsOpened;
  TurnArrow(_spriteArrowFriends, !_friendsOpened);
  FillTable();
}

void FriendsPanel::Close() {
  OnClosed.Invoke();
  MenuBase::Close();
}

void FriendsPanel::FillTable() {
  // Every rebuild passes through here. Fill waits a frame before it touches the table, so several
  // calls in one frame give one rebuild, and a row whose click leads here is not destroyed inside
  // its own handler.
  StopTask(fillTask);
  fillTask = StartTask(Fill());
}

platform::Task FriendsPanel::Fill() {
  co_await platform::WaitForNextFrame{};
  if (!_table) co_return;
  platform::Transform& table = _table->GetTransform();
  for (int i = 0; i < table.ChildCount(); ++i) table.GetChild(i)->GetGameObject().SetActive(false);
  for (const platform::Ref<FriendSlot>& slot : _spawnedSlots)
    if (slot) platform::Object::DestroyImmediate(&slot->GetGameObject());
  _spawnedSlots.clear();

  ChatController* chat = ChatController::instance;
  std::vector<Row> online, offline, invites;
  // Without a chat controller every friend counts as offline. Rows in any state other than these
  // two are left out of the table and the counts.
  for (const Row& row : FriendsController::Friends) {
    if (row.State == FriendsController::Status::Friendship)
      (chat && chat->FriendIsOnline(std::to_string(row.Id)) ? online : offline).push_back(row);
    else if (row.State == FriendsController::Status::InviteReceived)
      invites.push_back(row);
  }
  SortByName(online);
  SortByName(offline);
  SortByName(invites);
  // Names come out as 1001_Anna or 2001_Bob, so invites come before online and offline friends
  // when ordered by name too.
  auto spawn = [&](const std::vector<Row>& rows, int prefix) {
    for (const Row& row : rows) {
      FriendSlot* slot = FriendSlot::Build(*_table, std::to_string(prefix) + "_" + row.Name);
      slot->FillData(row);
      _spawnedSlots.emplace_back(slot);
    }
  };
  if (_invitesOpened) spawn(invites, InvitePrefix);
  if (_friendsOpened) {
    spawn(online, OnlinePrefix);
    spawn(offline, OfflinePrefix);
  }
  if (_friendsCountLabel)
    _friendsCountLabel->SetText(platform::Localization::Get("0201") + " (" + std::to_string(online.size() + offline.size()) + ")");
  if (_inviteCountLabel) _inviteCountLabel->SetText(platform::Localization::Get("0202") + " (" + std::to_string(invites.size()) + ")");
  // The grid lays out the rows a frame after they were built. The last step also brings back the
  // table's other children, which were hidden at the start but not destroyed.
  co_await platform::WaitForNextFrame{};
  if (!_table) co_return;
  if (auto* grid = _table->GetComponent<platform::UIGrid>()) grid->Reposition();
  co_await platform::WaitForNextFrame{};
  if (!_table) co_return;
  for (int i = 0; i < _table->GetTransform().ChildCount(); ++i) _table->GetTransform().GetChild(i)->GetGameObject().SetActive(true);
}
