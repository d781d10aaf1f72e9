/*
 * Asks for confirmation, then tears the match down in a fixed order and returns to the garage. The
 * player's party role picks the route: a party member answers a question that also removes them
 * from the party, while others use the window, where a leader first calls the party's garage step.
 * The routes meet in ExitBattle, which is static and needs no panel, so it can run as a callback
 * after the panel has closed.
 */
#include "ui/ExitBattlePanel.h"

#include <any>
#include <functional>
#include <vector>

#include "ads/AfterMatchAdsController.h"
#include "core/Events.h"
#include "core/loading/LevelLoader.h"
#include "match/BattleController.h"
#include "match/RatingController.h"
#include "platform/log/Log.h"
#include "platform/object/Object.h"
#include "platform/realtime/Realtime.h"
#include "platform/ui/Localization.h"
#include "rooms/DisconnectAFKAbstract.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonController.h"
#include "server/storage.h"
#include "server/userdata/ConsumableData.h"
#include "social/GroupController.h"
#include "ui/LoadingPanel.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/PauseController.h"
#include "ui/QuestionPanel.h"

void ExitBattlePanel::BuildResource(platform::GameObject& root) {
  auto* panel = root.GetComponent<ExitBattlePanel>();
  platform::GameObject* window = platform::GameObject::Create("Window");
  window->GetTransform().SetParent(&root.GetTransform(), false);
  panel->_mainWindow = platform::Ref<platform::GameObject>(window);
  MenuPanelFactory::AddLabel(window, "Text", "Leave the battle?");
  platform::Ref<ExitBattlePanel> self(panel);
  MenuPanelFactory::AddButton(window, QuitButton, "Leave", [self] {
    if (self) self->OnQuitBattle();
  });
  MenuPanelFactory::AddButton(window, StayButton, "Stay", [self] {
    if (self) self->Close();
  });
}

void ExitBattlePanel::OnShow() {
  // Only a plain member gets the question; a leader or solo player sees the window. Refusing the
  // question closes this panel as well, since its own window is hidden.
  if (GroupController::Instance().GetMyState() != GroupMember::State::GROUP_MEMBER) {
    if (_mainWindow) _mainWindow->SetActive(true);
    return;
  }
  if (_mainWindow) _mainWindow->SetActive(false);
  platform::Ref<ExitBattlePanel> self(this);
  QuestionPanel::Show(platform::Localization::Get("1180"), "", "", &ExitGroupAndBattle, [self] {
    if (self) self->Close();
  });
}

void ExitBattlePanel::OnQuitBattle() {
  // The reminder appears only when an online match is no longer active and a rewarded ad is
  // available; offline play or a running battle goes straight out.
  if (!ModeController::isOnline || BattleController::IsBattleActive() ||
      !AfterMatchAdsController::Instance().IsRewardedAdsAvailable()) {
    QuitBattleAccepted();
    return;
  }
  MenuEvents::OpenMenuEvent(MenuType::AdsReminder,
                            std::make_shared<MenuParams>(std::vector<std::any>{std::function<void()>(&ExitBattle)}));
  Close();
}

void ExitBattlePanel::QuitBattleAccepted() {
  GroupController& group = GroupController::Instance();
  // Must come before ExitBattle, which drops the connection.
  if (group.GetMyState() == GroupMember::State::GROUP_LEADER) group.LeaderGoesGarage();
  ExitBattle();
}

void ExitBattlePanel::ExitGroupAndBattle() {
  GroupController& group = GroupController::Instance();
  if (group.GetMyState() != GroupMember::State::SOLO) group.RemoveMyselfForAllClients();
  ExitBattle();
}

void ExitBattlePanel::ExitBattle() {
  // Read before ModeController::Reset, because the choice at the end depends on the mode that was
  // played.
  const GameMode mode = ModeController::Mode();
  PauseController::UnPause();
  // Precedes SaveData so that the reset is part of what is saved.
  if (ModeController::IsBattleRoyale()) ConsumableData::ResetBattleRoyal();
  // Must run before the mode is reset and the connection dropped. Leaving after the battle has
  // ended records no loss here.
  if (ModeController::isOnline && BattleController::IsBattleActive())
    RatingController::Instance().FinishRatingBattle(MatchResult::Lose);
  ConsumableData::Instance().SaveData();
  ModeController::Reset();
  Events::MatchAbandoned();
  // The coming disconnect is ours, not a lost connection.
  if (auto* reconnect = platform::Object::FindObjectOfType<DisconnectAFKAbstract>()) reconnect->disconnectedBySelf = true;
  LoadingPanel::Show(LoadingPanel::TypeLoading::NonTransparent);
  // Without a PhotonController the shared connection is closed directly, if it is open.
  if (platform::Ref<PhotonController> photon = PhotonController::Instance())
    photon->DisconnectFromPhoton();
  else if (platform::SharedRealtime().IsConnected())
    platform::SharedRealtime().Disconnect();
  ModeController::IsInBattle = false;
  platform::Log::Info("ExitBattlePanel ExitBattle");
  if (mode == GameMode::Death_Match) {
    Quit();
  } else {
    // Quit is handed over as the callback, so the garage loads when the ads controller calls it.
    AfterMatchAdsController::Instance().Show(&Quit);
  }
}

void ExitBattlePanel::Quit() { LevelLoader::LoadLevel(storage::Scene::GARAGE_PLAYER); }
