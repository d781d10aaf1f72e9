/*
 * Shows one player's row from the friends data and turns its buttons into friend, party and chat
 * requests. FillData stores the row and redraws everything; after that, chat and party events
 * refresh only the part they concern. Each live slot also stands in the shared list All, through
 * which sending one party invite redraws every row. Requests that ask first copy the player's id,
 * so the answer applies to the player shown at the click.
 */
#include "ui/FriendSlot.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>

#include "core/extensions/StringExtender.h"
#include "platform/object/ChildObject.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UISprite.h"
#include "social/ChatController.h"
#include "social/FriendsController.h"
#include "social/GroupController.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/QuestionPanel.h"

namespace {

void ShowAll(const std::vector<platform::Ref<platform::GameObject>>& objects, bool shown) {
  for (const auto& object : objects)
    if (object) object->SetActive(shown);
}

}  // namespace

FriendSlot* FriendSlot::Build(platform::GameObject& table, const std::string& name) {
  platform::GameObject* object = platform::CreateChild(table, name);
  auto* widget = object->AddComponent<platform::UISprite>();  // the row's background
  auto* slot = object->AddComponent<FriendSlot>();
  slot->_myWidget = platform::Ref<platform::UIWidget>(widget);
  slot->_nameLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(object, "Name", ""));
  slot->_levelLabel = platform::Ref<platform::UILabel>(MenuPanelFactory::AddLabel(object, "Level", ""));
  slot->_onlineSprite = platform::Ref<platform::GameObject>(platform::CreateChild(*object, "Online"));
  slot->_newMessages = platform::Ref<platform::GameObject>(platform::CreateChild(*object, "NewMessages"));
  platform::Ref<FriendSlot> self(slot);
  // Makes a button that calls a member function of the slot. The handler copies the reference and
  // the function pointer because it outlives Build; the returned object lets the slot show or hide
  // the button later.
  auto button = [&](const char* buttonName, const char* caption, void (FriendSlot::*act)()) {
    return platform::Ref<platform::GameObject>(&MenuPanelFactory::AddButton(object, buttonName, caption, [self, act] {
      if (self) (self.Get()->*act)();
    })->GetGameObject());
  };
  slot->_inviteButtons = {button("ButtonAccept", "Accept", &FriendSlot::AddToFriend),
                          button("ButtonDecline", "Decline", &FriendSlot::DeleteInvite)};
  slot->_friendButtons = {button("ButtonPrivateChat", "Chat", &FriendSlot::StartPrivateChat),
                          button("ButtonRemove", "Remove", &FriendSlot::RemoveFriend)};
  slot->_buttonAddToGroup = button("ButtonAddToGroup", "Party", &FriendSlot::OnAddToGroupClick);
  return slot;
}

// Everything registered here is undone in OnDestroy. All holds plain pointers, so a slot left in
// it after destruction would be called through a dangling one.
void FriendSlot::Awake() {
  All.push_back(this);
  ChatController::onFriendStatusChanged += Listener<const std::string&, int>(this, &FriendSlot::OnFriendStatusChanged);
  ChatController::onCashedMessagesUpdated += Listener<>(this, &FriendSlot::CheckNewMessages);
  GroupController::onGroupUpdated += Listener<>(this, &FriendSlot::OnGroupUpdated);
}

void FriendSlot::OnDestroy() {
  ChatController::onFriendStatusChanged -= Listener<const std::string&, int>(this, &FriendSlot::OnFriendStatusChanged);
  ChatController::onCashedMessagesUpdated -= Listener<>(this, &FriendSlot::CheckNewMessages);
  GroupController::onGroupUpdated -= Listener<>(this, &FriendSlot::OnGroupUpdated);
  All.erase(std::remove(All.begin(), All.end(), this), All.end());
}

void FriendSlot::FillData(const FriendsController::Row& player) {
  // Stored first, because ApplyOnline below reads the level and state from it.
  _player = player;
  if (_nameLabel) _nameLabel->SetText(StringExtender::CleanBBCode(player.Name));
  if (_levelLabel) _levelLabel->SetText(platform::Localization::Get("0400") + std::to_string(player.Level));
  // The two button groups exclude each other; a row in neither state shows neither group.
  ShowAll(_inviteButtons, player.State == FriendsController::Status::InviteReceived);
  ShowAll(_friendButtons, player.State == FriendsController::Status::Friendship);
  CheckNewMessages();
  ChatController* chat = ChatController::instance;
  // Without a chat controller the player counts as offline.
  ApplyOnline(chat && chat->FriendIsOnline(UserId()));
}

void FriendSlot::ApplyOnline(bool online) {
  if (_onlineSprite) _onlineSprite->SetActive(online);
  if (_buttonAddToGroup) {
    const GroupController& party = GroupController::Instance();
    const std::string id = UserId();
    const bool pending = std::find(party.sendedInvites.begin(), party.sendedInvites.end(), id) != party.sendedInvites.end();
    // All four conditions must hold: an online player of level 12 who may be invited gets the
    // button, but not while their id is among the sent invites, and a player of level 0 never
    // does.
    _buttonAddToGroup->SetActive(_player.Level != 0 && online && party.CanSendInvite(id) && !pending);
  }
  // Only friends are dimmed when offline; rows in other states keep their alpha.
  if (_myWidget && _player.State == FriendsController::Status::Friendship) _myWidget->SetAlpha(online ? 1.0f : OfflineAlpha);
}

void FriendSlot::CheckNewMessages() {
  ChatController* chat = ChatController::instance;
  if (_newMessages) _newMessages->SetActive(chat && chat->HaveCashedMessages(UserId()));
}

void FriendSlot::OnFriendStatusChanged(const std::string& userId, int status) {
  // Every slot hears every change and reacts only to its own player. Any status other than Online
  // counts as offline.
  if (userId == UserId()) ApplyOnline(status == platform::ChatUserStatus::Online);
}

// Puts the name into the question text between colour codes: "Ann" becomes
// "[53C2FFFF]Ann[FFFFFFFF]". The name goes in as stored, unlike the label, which strips markup.
void FriendSlot::Ask(const char* key, std::function<void()> onYes) const {
  QuestionPanel::Show(platform::Localization::Format(key, "[53C2FFFF]" + _player.Name + "[FFFFFFFF]"), {}, {}, std::move(onYes));
}

// Declining acts at once, without the question the other friend and party actions ask.
void FriendSlot::DeleteInvite() { FriendsController::DeleteInvite(_player.Id); }

void FriendSlot::AddToFriend() {
  const int64_t id = _player.Id;
  // Captures only the number, so the answer still works if this slot has been refilled or
  // destroyed meanwhile.
  Ask("1162", [id] { FriendsController::AcceptInvite(id); });
}

void FriendSlot::RemoveFriend() {
  const int64_t id = _player.Id;
  Ask("1161", [id] { FriendsController::DeleteFriend(id); });
}

void FriendSlot::OnAddToGroupClick() {
  // Sending needs only the copied id; the reference is used just to hide the button, and only if
  // the slot still exists.
  platform::Ref<FriendSlot> self(this);
  const std::string id = UserId();
  Ask("1173", [self, id] {
    GroupController::Instance().SendInviteToGroup(id);
    if (self && self->_buttonAddToGroup) self->_buttonAddToGroup->SetActive(false);
    // Walks a copy of All, so a slot added or removed during the refill does not invalidate the
    // loop. Refilling checks the sent invites again for each row.
    for (FriendSlot* slot : std::vector<FriendSlot*>(All)) slot->FillData(slot->_player);
  });
}

void FriendSlot::StartPrivateChat() {
  // The values are passed by position without static types, so their order and types must match
  // what the chat menu reads.
  MenuEvents::OpenMenuEvent(MenuType::Chat, std::make_shared<MenuParams>(std::vector<std::any>{
                                                true, UserId(), _player.Name}));
}
