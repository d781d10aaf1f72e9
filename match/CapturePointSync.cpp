/*
 * Simulates the capture point on the master and mirrors it on the other clients. Each frame the
 * master gathers the living players near the totem, moves the point between free, red and blue,
 * and raises the holders' progress; a timer then sends the whole state out. Receivers apply that
 * state without running the rules. ActivateMode opens a round with fresh state, and nothing is
 * simulated until the game scene exists too. Full progress leads through EndGame to the
 * match-completed event, on the master directly and on the others through the network call.
 */
#include "match/CapturePointSync.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/Events.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "core/RemoteCalls.h"
#include "match/SceneStuff.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/realtime/NetworkView.h"
#include "platform/realtime/Realtime.h"
#include "platform/resource/Resources.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "core/GlobalVariables.h"
#include "rooms/NetworkController.h"
#include "rooms/PhotonKeys.h"
#include "rooms/TargetableObject.h"
#include "rooms/TeamController.h"

namespace {

// The sender is the room's master client as this client knows it now, and not this client.
bool FromCurrentMaster(const platform::MessageInfo& info) {
  return info.sender && info.sender->IsMasterClient() && !info.sender->IsLocal();
}

// Does nothing when there is no local player or no spawn point.
void MoveMyPlayerToRespawn() {
  platform::GameObject* me = GlobalVariables::myPlayer.Get();
  platform::Transform* spawn = me ? NetworkController::FindRespawn() : nullptr;
  if (spawn) me->GetTransform().SetPositionAndRotation(spawn->Position(), spawn->Rotation());
}
}  // namespace

void CapturePointSync::RegisterTemplate() {
  platform::Resources::RegisterTemplate(TemplateName, [](platform::GameObject& root) {
    root.AddComponent<platform::NetworkView>();
    root.AddComponent<CapturePointSync>();
  });
}

void CapturePointSync::ResetForTests() {
  instance = nullptr;
  captureRewardTime = 15.0f;
  captureRewardCount = 1;
}

platform::NetworkView* CapturePointSync::View() const { return GetComponent<platform::NetworkView>(); }

platform::RealtimeClient* CapturePointSync::Client() const {
  // A copy without a view, or whose view has no client, counts as part of the shared connection.
  platform::NetworkView* view = View();
  const std::shared_ptr<platform::RealtimeClient> client = view ? view->Client() : nullptr;
  return client ? client.get() : &platform::SharedRealtime();
}

bool CapturePointSync::IsMaster() const { return Client()->IsMasterClient(); }

void CapturePointSync::Awake() {
  platform::Log::Info("<color=yellow>[CapturePointSync] Awake</color>");
  // The copy of this program's own connection is the live one.
  if (Client() == &platform::SharedRealtime()) instance = this;
  _checkTimer = SYNC_TIMER_DEFAULT;
  // The object can exist before the game scene is loaded; it must survive that load, and
  // WaitForScene holds the rules back until then.
  platform::Object::DontDestroyOnLoad(&GetGameObject());
  // Missing or unreadable keys keep the last values (15 s and 1 at the first match).
  if (PropManager::HasConfigurationString(RewardTimeKey)) {
    const float seconds = PropManager::GetConfigFloat(RewardTimeKey);
    // Zero, negative, infinite and NaN times are refused; a negative count below becomes 0.
    if (std::isfinite(seconds) && seconds > 0.0f) captureRewardTime = seconds;
  }
  if (PropManager::HasConfigurationString(RewardCountKey)) {
    captureRewardCount = std::max(0, PropManager::GetConfigInt(RewardCountKey, captureRewardCount));
  }
  if (platform::NetworkView* view = View()) {
    // The match state and its end come from the master client only.
    static const std::array<RemoteCall<CapturePointSync>, 2> kCalls{{
        {"SynchronizeGame", CallSender::Master,
         [](CapturePointSync& sync, const platform::RealtimeArgs& args, const platform::MessageInfo& info) {
           sync.OnSynchronizeGame(args, info);
           return true;
         }},
        {"EndGame", CallSender::Master,
         [](CapturePointSync& sync, const platform::RealtimeArgs&, const platform::MessageInfo& info) {
           sync.OnEndGame(info);
           return true;
         }},
    }};
    RemoteCalls::Bind(*view, *this, "CapturePointSync", kCalls);
  }
  StartTask(WaitForScene());
}

void CapturePointSync::OnApplicationFocus(bool focused) {
  if (focused || !platform::Application::Build().IsMobile()) return;
  platform::RealtimeClient* client = Client();
  const std::vector<platform::PlayerPtr> others = client->OtherPlayers();
  // The new master's copy goes on from the last state it received.
  if (client->IsMasterClient() && !others.empty()) client->SetMasterClient(others.front());
}

void CapturePointSync::OnDestroy() {
  if (instance == this) instance = nullptr;
}

platform::Task CapturePointSync::WaitForScene() {
  co_await platform::WaitUntil([] { return SceneStuff::instance != nullptr; });
  inGame = true;
}

void CapturePointSync::ActivateMode(bool on) {
  // A repeated value must stop here, or each player-count check would wipe the progress and send
  // the player back to a spawn.
  if (on == active) return;
  active = on;
  // Switching off keeps data, so the match result can still be read from it.
  if (!on) return;
  data.Reset();
  endRequested_ = false;
  MoveMyPlayerToRespawn();
}

void CapturePointSync::Update() {
  if (!IsMaster() || !active || !inGame) return;
  // The rules use scaled game time and the send timer unscaled time, so a slowed game still sends
  // at the same pace.
  CheckPoint(platform::Time::DeltaTime());
  if (_checkTimer > 0.0f) {
    _checkTimer -= platform::Time::UnscaledDeltaTime();
  } else {
    SynchronizeGame(data.GetModeData());
    _checkTimer = SYNC_TIMER_DEFAULT;
  }
}

void CapturePointSync::CollectNearPlayers() {
  // Emptied before the early return, so without a scene or totem nobody counts as near and last
  // frame's pointers are gone.
  _nearPlayers.clear();
  SceneStuff* scene = SceneStuff::instance;
  if (!scene || !scene->totem.Get()) return;
  const glm::vec3 totem = scene->totem->Position();
  for (TargetableObject* target : TeamController::allTargets()) {
    if (!target || !target->IsActiveAndEnabled()) continue;
    const glm::vec3 at = target->GetTransform().Position();
    const float height = at.y - totem.y;
    // The radius is measured in three dimensions: with a radius of 5, a player 3 above the totem
    // counts up to 4 away sideways. The height must also lie strictly between -0.5 and 4, which
    // leaves out players well below or above.
    if (glm::distance(at, totem) > scene->captureRadius || height <= CAPTURE_LOW || std::abs(height) >= CAPTURE_HIGH) continue;
    // Targets without an owner are left out, so CheckPoint can read the team of each entry it
    // gets.
    const auto owner = target->photonPlayer();
    if (!owner || PropManager::GetPlayerBool(owner, PhotonKeys::PLAYER_IS_DEAD)) continue;
    _nearPlayers.push_back(target);
  }
}

// One side alone on the point needs about 2.9 s (1 / 0.34) to raise captured to 1, then 80 s (1 /
// 0.0125) to fill its progress from 0. Progress is paused, not lowered, when a side leaves or
// loses the point.
void CapturePointSync::CheckPoint(float dt) {
  using State = SyncData::PointState;
  CollectNearPlayers();
  if (_nearPlayers.empty()) {
    data.hasBlue = data.hasRed = false;
    // Leaving the point loses a partial capture but not a full one: 0.9 drops to 0, while 1 stays
    // and the same side's progress goes on as soon as it returns. pointState is kept in both
    // cases.
    if (data.captured < 1.0f) data.captured = 0.0f;
    return;
  }
  auto teamNear = [this](int team) {
    return std::any_of(_nearPlayers.begin(), _nearPlayers.end(), [team](TargetableObject* t) {
      return PropManager::GetPlayerInt(t->photonPlayer(), PhotonKeys::PLAYER_TEAM) == team;
    });
  };
  data.hasBlue = teamNear(1);
  data.hasRed = teamNear(2);
  // The holders' side raises the capture, then their progress; the other side frees the point.
  auto hold = [&](bool holders, bool others, float& progress) {
    if (holders && !others) {
      data.captured += dt * CAPTURE_SPEED;
      if (data.captured >= 1.0f) {
        progress += dt * PROGRESS_SPEED;
        if (progress >= 1.0f && !endRequested_) EndGame();
      }
    }
    // One opponent at the point is enough to free it, even while holders still stand there.
    if (others) data.pointState = State::FREE;
  };
  switch (data.pointState) {
    case State::RED: hold(data.hasRed, data.hasBlue, data.progressRed); break;
    case State::BLUE: hold(data.hasBlue, data.hasRed, data.progressBlue); break;
    case State::FREE:
      // Changing hands takes several frames: with red holding and only blue near, the first sets
      // FREE, the second clears captured and sets BLUE, and the third starts raising it. With both
      // sides near, the point stays free.
      data.captured = 0.0f;
      if (data.hasRed && !data.hasBlue) data.pointState = State::RED;
      else if (data.hasBlue && !data.hasRed) data.pointState = State::BLUE;
      break;
  }
  // The clamps come after the tests against 1, so the overshoot of a long frame is cut and a full
  // value stays exactly 1 for the next frame's test.
  data.captured = std::clamp(data.captured, 0.0f, 1.0f);
  data.progressBlue = std::clamp(data.progressBlue, 0.0f, 1.0f);
  data.progressRed = std::clamp(data.progressRed, 0.0f, 1.0f);
}

void CapturePointSync::SynchronizeGame(const platform::RealtimeArgs& newData) {
  platform::NetworkView* view = View();
  // The owner only sends, since data is already its own state; another copy replaces data from the
  // arguments. Both then go on to note what changed.
  if (view && view->IsMine()) {
    view->Call("SynchronizeGame", platform::CallTarget::Others, newData);
  } else if (!data.SetModeData(newData)) {
    platform::Log::Warning("[CapturePointSync] a malformed state was dropped");
    return;
  }
  const SyncData::PointState seen = data.pointState;
  // state, hasBlue and hasRed keep what was last seen here, so the log gets a line on a change and
  // not at every send.
  if (seen != state || data.hasBlue != hasBlue || data.hasRed != hasRed) {
    platform::Log::Info("Capture point state: {}", SyncData::StateName(seen));
    state = seen;
    hasBlue = data.hasBlue;
    hasRed = data.hasRed;
  }
}

void CapturePointSync::OnSynchronizeGame(const platform::RealtimeArgs& args, const platform::MessageInfo& info) {
  if (!FromCurrentMaster(info)) {
    platform::Log::Warning("[CapturePointSync] \"SynchronizeGame\" from a client that is not the master was dropped");
    return;
  }
  // The master is the source: a state coming back to it is not applied.
  if (platform::NetworkView* view = View(); view && view->IsMine()) return;
  SynchronizeGame(args);
}

void CapturePointSync::OnEndGame(const platform::MessageInfo& info) {
  if (!FromCurrentMaster(info)) {
    platform::Log::Warning("[CapturePointSync] \"EndGame\" from a client that is not the master was dropped");
    return;
  }
  EndGame();
}

void CapturePointSync::EndGame() {
  // Sent and handled once per activation, however long the winning progress stays full.
  if (endRequested_) return;
  // Set on receivers too, so one that becomes master before the match closes does not send a
  // second end.
  endRequested_ = true;
  // A receiver's view is not its own, so an end that arrived is not passed on again.
  if (platform::NetworkView* view = View(); view && view->IsMine()) view->Call("EndGame", platform::CallTarget::Others);
  StartTask(CompleteMatch());
}

platform::Task CapturePointSync::CompleteMatch() {
  // Each client waits and raises the event for itself.
  co_await QuelYielders::WaitForSeconds(0.5f);
  Events::MatchCompleted();
}
