/*
 * Runs the capture match on top of the team battle: it sets up the totem, decides when the capture
 * rules are on and turns their progress into a result. The rules and their state live in
 * CapturePointSync, which may be absent, so its instance is checked before use. Starting a match
 * waits for that object and then for the end of the warm-up; later changes in player count and a
 * forced end switch the same rules.
 */
#include "match/CapturePointController.h"

#include "builder/PointFinder.h"
#include "core/PropManager.h"
#include "match/CapturePointSync.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/realtime/Realtime.h"
#include "platform/resource/Resources.h"
#include "platform/task/Waits.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"
#include "ui/hud/CapturePointPanel.h"

void CapturePointController::Start() {
  instance = this;
  if (ModeController::IsCapturePoint()) {
    if (platform::Transform* point = PointFinder::capturePoint()) {
      if (platform::GameObject* totem = platform::Resources::Instantiate(TotemResource, point)) {
        // The totem hangs under the map's point, so a zero offset and the identity rotation put it
        // exactly there.
        totem->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        totem->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
      }
    }
  } else {
    GetGameObject().SetActive(false);
  }
  platform::Log::Info("<color=yellow>[CapturePointController] Start</color>");
}

void CapturePointController::OnDestroy() {
  // Another controller may already have taken the slot in its Start; its pointer must not be
  // cleared.
  if (instance == this) instance = nullptr;
}

void CapturePointController::GetPanel(platform::GameObject* panel) {
  _panel = panel ? panel->GetComponent<CapturePointPanel>() : nullptr;
}

platform::UILabel* CapturePointController::GetTimerLabel() { return _panel ? _panel->GetTimer() : nullptr; }

void CapturePointController::StartMatch() {
  TeamBattleController::StartMatch();
  StartTask(Starting());
}

platform::Task CapturePointController::Starting() {
  platform::Log::Info("<color=yellow>Wait CapturePointSync.instance</color>");
  co_await platform::WaitUntil([] { return CapturePointSync::instance != nullptr; });
  platform::Log::Info("<color=yellow>Wait end warmUp</color>");
  co_await platform::WaitUntil([] { return !warmUp(); });
  platform::Log::Info("<color=yellow>CapturePointSync.instance null: {}</color>", CapturePointSync::instance == nullptr);
  // Checked again because the object can go away while the warm-up lasts.
  if (CapturePointSync::instance) CapturePointSync::instance->ActivateMode(true);
}

void CapturePointController::CheckPlayerCount() {
  TeamBattleController::CheckPlayerCount();
  // This works both ways: a return to warm-up stops the rules, and the next switch-on starts from
  // reset progress. Repeating the current value has no effect, so this may overlap with Starting.
  if (CapturePointSync::instance) CapturePointSync::instance->ActivateMode(!warmUp());
}

void CapturePointController::ForceCompleteMatch() {
  TeamBattleController::ForceCompleteMatch();
  if (CapturePointSync::instance) CapturePointSync::instance->ActivateMode(false);
}

void CapturePointController::AddExpForCapture() {
  // The new total is published, not the increment; outside a room it only grows locally.
  TotalExp += CapturePointSync::captureRewardCount;
  platform::RealtimeClient& realtime = platform::SharedRealtime();
  if (realtime.InRoom() && realtime.LocalPlayer())
    PropManager::SetPlayerInt(realtime.LocalPlayer(), PhotonKeys::PLAYER_EXP, TotalExp);
}

MatchResult CapturePointController::GetMatchResult() {
  // A forced win holds whatever the progress, even with no sync object.
  if (_forcedWin) return MatchResult::Win;
  CapturePointSync* sync = CapturePointSync::instance;
  platform::Log::Info("<color=yellow>instance null: {}</color>", sync == nullptr);
  if (!sync) return MatchResult::Draw;
  platform::Log::Info("<color=yellow>data null: {}</color>", false);
  const SyncData& data = sync->data;
  // Blue 0.6 against red 0.4 is a win for team 1; equal progress, such as 0 and 0, is a draw.
  if (data.progressBlue == data.progressRed) return MatchResult::Draw;
  const platform::PlayerPtr& me = platform::SharedRealtime().LocalPlayer();
  const int team = me ? PropManager::GetPlayerInt(me, PhotonKeys::PLAYER_TEAM) : 0;
  if (data.progressBlue > data.progressRed) return team == 1 ? MatchResult::Win : MatchResult::Lose;
  return team == 1 ? MatchResult::Lose : MatchResult::Win;
}
