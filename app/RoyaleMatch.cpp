#include "app/RoyaleMatch.h"

#include <fmt/format.h>

#include "app/RoyaleLoot.h"
#include "core/GlobalVariables.h"
#include "core/CoreReset.h"
#include "match/BattleController.h"
#include "match/BattleRoyalePanel.h"
#include "match/FastUpgradeButton.h"
#include "match/blueprints/BattleRoyaleItem.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/realtime/Realtime.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/UIButton.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "ui/KeyInputKeeper.h"

namespace {

const char* ResultText(MatchResult result) { return result == MatchResult::Win ? "Win" : "Lose"; }

const bool registered = CoreReset::Register(&RoyaleMatch::Reset);

}  // namespace

void RoyaleMatch::QuickCraft() {
  BattleRoyalePanel* panel = BattleRoyalePanel::Instance().Get();
  const PlayerManager_2* avatar = GlobalVariables::myPlayerManager();
  if (panel == nullptr || avatar == nullptr || avatar->dead ||
      BattleRoyaleController::startPlayerState != BattleRoyaleController::StartPlayerState::INBATTLE) {
    return;
  }
  for (const platform::Ref<FastUpgradeButton>& button : panel->FastUpgrades) {
    if (!button || button->GetState() != FastUpgradeButton::State::READY || !button->objectButton ||
        !button->objectButton->ActiveInHierarchy()) {
      continue;
    }
    const BattleRoyale::Item* item = button->MyItem();
    const std::string name = item ? item->name : std::string();
    if (platform::UIButton* press = button->objectButton->GetComponent<platform::UIButton>()) {
      if (press->ReceiveMessage("OnClick", {})) platform::Log::Info("player: quick-crafts {}", name);
    }
    return;
  }
}

void RoyaleMatch::Frame() {
  if (!ModeController::IsBattleRoyale()) return;
  QuickCraft();
  const platform::KeyCode jump = KeyInputKeeper::GetKeyCode("Jump");
  if (jumpHeld) {
    platform::Input::Feed().ReleaseKey(jump);
    jumpHeld = false;
    return;
  }
  BattleRoyalePanel* panel = BattleRoyalePanel::Instance().Get();
  const bool overLand = BattleRoyaleController::IsPlayerInUfo() && panel && panel->IsFlyButtonActiv();
  const double now = platform::Time::GameTimeAsDouble();
  if (!overLand) {
    overLandSince = -1;
    return;
  }
  if (overLandSince < 0) overLandSince = now;
  // Players jump one after another, so that they land apart.
  const platform::PlayerPtr& me = platform::SharedRealtime().LocalPlayer();
  const double wait = kJumpSpacing * ((me ? me->ActorNumber() : 1) - 1);
  if (now - overLandSince >= wait) {
    platform::Log::Info("player: land under the UFO, jumps");
    platform::Input::Feed().PressKey(jump);
    jumpHeld = true;
  }
}

void RoyaleMatch::Reset() {
  jumpHeld = false;
  reported = false;
  noted.clear();
  overLandSince = -1;
  nobodyAliveSince = -1;
}

std::string RoyaleMatch::Summary() {
  BattleRoyaleController* controller = BattleRoyaleController::instance.Get();
  if (!controller && !noted.empty()) return noted;
  const std::optional<MatchResult> result = BattleRoyaleController::Result();
  return fmt::format("royale: {} in place {} of {}, {} kills, Royale Tags reward {}",
                     result ? ResultText(*result) : "no result", controller ? controller->myPlace : 0,
                     controller ? controller->PlayersOnStart() : 0, controller ? controller->myKills : 0,
                     controller ? controller->Reward().reward : 0);
}

std::string RoyaleMatch::LootSummary() { return "royale: " + RoyaleLoot::Summary(); }

void RoyaleMatch::Report() {
  if (reported) return;
  reported = true;
  noted = Summary();
  platform::Log::Info("client: {}", noted);
  platform::Log::Info("client: {}", LootSummary());
}

bool RoyaleMatch::Over(MatchPlayer::State state, MatchFinish::State finish, double now) {
  if (state == MatchPlayer::State::NoRoom) return true;
  if (!BattleRoyaleController::Result()) return state == MatchPlayer::State::Finished;
  if (finish != MatchFinish::State::Playing) {
    Report();
    return false;
  }
  BattleRoyaleController* controller = BattleRoyaleController::instance.Get();
  const bool nobodyAlive = controller && controller->GetNumAlivePlayers() == 0;
  // With nobody left the last one down is still counting down to its place-1 win.
  if (nobodyAlive && nobodyAliveSince < 0) nobodyAliveSince = now;
  const bool settled = nobodyAliveSince >= 0 && now - nobodyAliveSince >= kLastCountdownSeconds;
  if (state == MatchPlayer::State::Finished || settled || !platform::SharedRealtime().InRoom()) {
    Report();
    return true;
  }
  return false;
}
