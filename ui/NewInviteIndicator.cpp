/*
 * Refreshes the badges from the friend list and the cached private messages whenever one of three
 * events reports a change. Start fills them once, subscribes, asks for the friend list and starts
 * the loop that reconnects the chat.
 */
#include "ui/NewInviteIndicator.h"

#include <algorithm>
#include <string>

#include "platform/object/GameObject.h"
#include "social/ChatController.h"
#include "social/FriendsController.h"
#include "ui/FriendsPanel.h"

void NewInviteIndicator::Start() {
  instance = this;
  Check();
  ChatController::onCashedMessagesUpdated += Listener<>(this, &NewInviteIndicator::Check);
  FriendsController::OnFriendsUpdated += Listener<>(this, &NewInviteIndicator::Check);
  FriendsPanel::OnClosed += Listener<>(this, &NewInviteIndicator::Check);
  // Removed before being added, so that the static handler is registered once however many
  // indicators have started. It also stays registered after OnDestroy, which is why it checks
  // `instance`.
  ChatController::onChatDisconnected -= Listener<>(&NewInviteIndicator::OnChatDisconnected);
  ChatController::onChatDisconnected += Listener<>(&NewInviteIndicator::OnChatDisconnected);
  subscribed = true;
  FriendsController::GetFriendList();
  StartTask(KeepChatAlive());
}

void NewInviteIndicator::OnDestroy() {
  // A newer indicator may already have taken the slot, which must then stay.
  if (instance == this) instance = nullptr;
  if (!subscribed) return;
  ChatController::onCashedMessagesUpdated -= Listener<>(this, &NewInviteIndicator::Check);
  FriendsController::OnFriendsUpdated -= Listener<>(this, &NewInviteIndicator::Check);
  FriendsPanel::OnClosed -= Listener<>(this, &NewInviteIndicator::Check);
  subscribed = false;
}

void NewInviteIndicator::Check() {
  const auto invites = std::count_if(FriendsController::Friends.begin(), FriendsController::Friends.end(), [](const auto& row) {
    return row.State == FriendsController::Status::InviteReceived;
  });
  if (newInvitesWidget) newInvitesWidget->SetActive(invites > 0);
  if (newInvitesCount) newInvitesCount->SetText(std::to_string(invites));
  ChatController* chat = ChatController::instance;
  if (newMessagesWidget) newMessagesWidget->SetActive(chat && !chat->cashedPrivateMessages.empty());
}

void NewInviteIndicator::OnChatDisconnected() {
  // Ends the reconnect loop; the event subscriptions remain, so the badges still update.
  if (instance) instance->StopAllTasks();
}

platform::Task NewInviteIndicator::KeepChatAlive() {
  for (;;) {
    // Initializing is checked as well, so a connection attempt longer than one 3 s round is not
    // started twice.
    if (ChatController* chat = ChatController::instance; chat && !chat->IsConnected() && !chat->Initializing()) chat->Initialize();
    co_await platform::WaitForSeconds(KeepAliveSeconds);
  }
}
