#include "match/HamsterInvasionBattleController.h"

#include "bots/story/HamsterInvasionController.h"
#include "core/Events.h"
#include "platform/object/GameObject.h"
#include "platform/realtime/Realtime.h"
#include "server/library/Settings.h"
#include "server/userdata/UserData.h"
#include "ui/story/HamsterInvasionPanel.h"
#include "ui/story/StoryModeFinish.h"

using StoryMode::HamsterInvasionController;

void HamsterInvasionBattleController::GetPanel(platform::GameObject* panel) {
  _panel = panel ? panel->GetComponent<HamsterInvasionPanel>() : nullptr;
}

void HamsterInvasionBattleController::StartMatch() {
  BaseMatchController::StartMatch();
  auto me = std::make_shared<VirtualPlayer>();
  me->Nickname = DataTransfer::UserData::Name;
  const platform::PlayerPtr& local = platform::SharedRealtime().LocalPlayer();
  me->Id = std::to_string(local ? local->ActorNumber() : 1);
  const platform::DataResult<int64_t> userId = DAL::Settings::UserId();
  me->userId = userId.Ok() ? std::to_string(userId.Value()) : std::string();
  me->Team = 1;
  ActivePlayerList = {me};
}

void HamsterInvasionBattleController::OnDeath() {
  HamsterInvasionController::currentResult = MatchResult::Lose;
  HamsterInvasionController::DeactivateGame(true);
  Events::MatchCompleted();
}

MatchResult HamsterInvasionBattleController::GetMatchResult() { return HamsterInvasionController::currentResult; }

void HamsterInvasionBattleController::ShowFinishPanel(MatchResult) {
  // No scene change and no results record: the story finish opens in the level.
  if (FinishPanelObject) FinishPanelObject->SetActive(true);
  StoryModeFinish::SetupPanel(StoryModeFinish::MissionType::HAMSTER_INVASION);
}
