/*
 * Runs the sign-in prompt and decides when it opens. The daily check reads a stamp and a flag from
 * the protected store: a flagged player is at most reconnected, while others get the menu when the
 * stamp is absent or from an earlier day. While shown, the prompt listens for the connection
 * notice, and a real sign-in writes both values, saves them and closes it. The controller listens
 * to the same notice separately, to hide the garage button.
 */
#include "ui/SocialServicePanel.h"

#include "core/Defines.h"
#include "core/GetServerDateTime.h"
#include "core/ServiceCallLog.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/storage/Storage.h"
#include "tasks/SocialServicesConnection.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"

namespace {

// Sets the value without saving, so each caller must call Save afterwards; OnConnectSuccess uses
// this to store the stamp and the flag with one save.
void StampToday(platform::KeyValueStore& store) {
  store.SetLong(SocialServicePanelController::SERVICES_OPENED_DATA, GetServerDateTime::dtm.Ticks());
}

}  // namespace

void SocialServicePanel::BuildResource(platform::GameObject& root) {
  platform::Ref<SocialServicePanel> self(root.GetComponent<SocialServicePanel>());
  MenuPanelFactory::AddLabel(&root, "Text", "Sign in to the games service to keep your progress and achievements.");
  MenuPanelFactory::AddButton(&root, ConnectButton, "Sign in", [self] {
    if (self) self->Connected();
  });
  MenuPanelFactory::AddButton(&root, CloseButton, "Not now", [self] {
    if (self) self->HideSocialServicePanel();
  });
}

void SocialServicePanel::Connected() { SocialServicesConnection::instance().Connect(); }

void SocialServicePanel::OnShow() {
  // Removing the listener before adding it leaves exactly one, even if the panel is shown twice
  // without a hide in between.
  SocialServicesConnection::onConnectSuccess -= Listener<>(this, &SocialServicePanel::OnConnectSuccess);
  SocialServicesConnection::onConnectSuccess += Listener<>(this, &SocialServicePanel::OnConnectSuccess);
}

void SocialServicePanel::OnHide() {
  SocialServicesConnection::onConnectSuccess -= Listener<>(this, &SocialServicePanel::OnConnectSuccess);
}

// A panel destroyed while still shown would otherwise leave a listener bound to a dead object.
// Running this after a normal hide just removes nothing.
void SocialServicePanel::OnDestroy() { OnHide(); }

void SocialServicePanel::OnConnectSuccess() {
  // The notice only says a sign-in attempt ended (the desktop's connection raises it without
  // ever signing in): only a real sign-in counts as the player's answer.
  if (!SocialServicesConnection::isInstanceConnected()) return;
  platform::KeyValueStore& store = platform::Storage::Protected();
  StampToday(store);
  // From now on the daily check takes its reconnect branch and no longer opens the prompt.
  store.SetBool(SocialServicePanelController::PLAYER_CONECTED_TO_SERVICES, true);
  store.Save();
  HideSocialServicePanel();
}

bool SocialServicePanelController::IsActive() { return !Defines::Poki(); }

void SocialServicePanelController::CheckPlayerIsConnectedToServices() {
  ServiceCallLog::Record("SocialServicePanelController.CheckPlayerIsConnectedToServices");
  if (!IsActive()) return;
  const platform::KeyValueStore& store = platform::Storage::Protected();
  if (store.GetBool(PLAYER_CONECTED_TO_SERVICES, false)) {
    if (!SocialServicesConnection::isInstanceConnected()) SocialServicesConnection::instance().Connect();
    return;
  }
  // A player with no stamp is prompted at once, and testing the key first means the fallback of 0
  // ticks is not taken for a real date. A stamp made on Monday keeps the prompt closed for the
  // rest of Monday.
  if (!store.HasKey(SERVICES_OPENED_DATA) ||
      GetServerDateTime::IsNextDay(DateTime::FromTicks(store.GetLong(SERVICES_OPENED_DATA, 0)))) {
    OpenMenu();
  }
}

void SocialServicePanelController::OpenMenu() {
  platform::KeyValueStore& store = platform::Storage::Protected();
  // The stamp is saved before the menu opens, so dismissing the prompt, or quitting while it is
  // up, still counts as today's showing.
  StampToday(store);
  store.Save();
  MenuEvents::OpenMenuEvent(MenuType::SocialServicesPanel);
}

void SocialServicePanelController::Start() {
  if (_socialPanelButton) _socialPanelButton->SetActive(IsActive() && !SocialServicesConnection::isInstanceConnected());
  SocialServicesConnection::onConnectSuccess -= Listener<>(this, &SocialServicePanelController::ConnectSuccess);
  SocialServicesConnection::onConnectSuccess += Listener<>(this, &SocialServicePanelController::ConnectSuccess);
}

void SocialServicePanelController::OnDisable() {
  SocialServicesConnection::onConnectSuccess -= Listener<>(this, &SocialServicePanelController::ConnectSuccess);
}

void SocialServicePanelController::ConnectSuccess() {
  // This only ever hides the button; showing it again is left to the next Start, which sets it
  // from the connection state.
  if (_socialPanelButton && SocialServicesConnection::isInstanceConnected()) _socialPanelButton->SetActive(false);
}
