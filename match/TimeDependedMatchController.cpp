/*
 * Drives a match that runs against a clock, from warm-up to completion. Init picks the timer for
 * the mode, StartMatch starts it together with a periodic activity report, and each join or leave
 * goes through CheckPlayerCount. That method either keeps the clock running or, on the master
 * client, calls for the end of the warm-up once there are enough players. Kills, deaths and item
 * uses made during the warm-up are kept out of the streaks and counters. Online steps depend on
 * HasRoomClock, so they do nothing offline or outside a room.
 */
#include "match/TimeDependedMatchController.h"

#include <algorithm>

#include "ads/AnalyticsManager.h"
#include "ads/FirebaseAnalyticsEventManager.h"
#include "combat/projectiles/Whizzbang.h"
#include "combat/Ammo.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "core/Number.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "core/ServiceCallLog.h"
#include "match/BattleController.h"
#include "match/OfflineTimer.h"
#include "match/battleroyale/BattleRoyaleTimer.h"
#include "match/PhotonTimer.h"
#include "match/RatingController.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/realtime/NetworkView.h"
#include "platform/realtime/Realtime.h"
#include "rooms/ModeController.h"
#include "rooms/NetworkController.h"
#include "rooms/PhotonKeys.h"
#include "rooms/PlayerManager_2.h"
#include "ui/HPBar.h"
#include "ui/finish/BattleResults.h"

void TimeDependedMatchController::AddListeners() {
  BaseMatchController::AddListeners();
  Events::broadcastString += {ListenerKey::Slot(this, 20), [this](const std::string& m) { OnBroadcastString(m); }};
}
void TimeDependedMatchController::RemoveListeners() {
  BaseMatchController::RemoveListeners();
  Events::broadcastString.Remove(ListenerKey::Slot(this, 20));
}

bool TimeDependedMatchController::HasRoomClock() const {
  // The cast also gives null for a missing timer, so callers may use baseTimer without a further
  // check once this returns true.
  return ModeController::isOnline && platform::SharedRealtime().InRoom() && dynamic_cast<PhotonTimer*>(baseTimer);
}

bool TimeDependedMatchController::IsConnectionTime() const {
  // The warm-up counts as connection time even if the room is already marked invisible; after it,
  // the room flag alone decides.
  return warmUp() || !PropManager::GetRoomBool(PhotonKeys::ROOM_IS_INVISIBLE);
}

void TimeDependedMatchController::Init(platform::Transform* container) {
  ExpPerKill = 0;
  // The key ends in the mode's number, so mode 3 reads "ExpForKillPlayer3". A mode without an
  // entry keeps 0.
  const std::string exp =
      PropManager::GetConfigurationString("ExpForKillPlayer" + std::to_string(static_cast<int>(ModeController::ModeGame())));
  if (!exp.empty()) ExpPerKill = PropManager::GetConfigInt(
      "ExpForKillPlayer" + std::to_string(static_cast<int>(ModeController::ModeGame())), 0);
  // Battle royale is tested before the general online case, which would otherwise match first and
  // give it a PhotonTimer.
  if (ModeController::isOnline && ModeController::IsBattleRoyale())
    baseTimer = GetGameObject().AddComponent<BattleRoyale::BattleRoyaleTimer>();
  else if (ModeController::isOnline)
    baseTimer = GetGameObject().AddComponent<PhotonTimer>();
  else
    baseTimer = GetGameObject().AddComponent<OfflineTimer>();
  BaseMatchController::Init(container);
  baseTimer->_outputLabel = GetTimerLabel();
  // Needs the timer created above: without one HasRoomClock is false and the count is skipped.
  CheckPlayerCount();
}

void TimeDependedMatchController::StartMatch() {
  BaseMatchController::StartMatch();
  baseTimer->StartNewMatch();
  CheckPlayerCount();
  StartTask(PlayTimeRoutine());
  if (GlobalVariables::debug)
    for (const auto& p : ActivePlayerList) platform::Log::Info("Player in match: {} {}", p->Nickname, p->userId);
}

platform::Task TimeDependedMatchController::PlayTimeRoutine() {
  for (;;) {
    co_await QuelYielders::WaitForSeconds(static_cast<float>(playTimeInterval));
    // Tested after each wait, so the first report comes one full interval after the start at the
    // earliest, and an interval that ends in the warm-up sends nothing.
    if (!warmUp()) SendPlayerActivityEvent();
  }
}

void TimeDependedMatchController::SendPlayerActivityEvent() {
  FirebaseAnalyticsEventManager::OldEventFirstMatches(
      "battle_player_activity",
      {{"play_time", static_cast<int32_t>(baseTimer ? baseTimer->GetTimePassed() : 0)},
       {"deaths_count", static_cast<int32_t>(MyDeaths)},
       {"kill_count", static_cast<int32_t>(MyKills)},
       {"grenade_count", static_cast<int32_t>(useGrenadeCount)},
       {"heal_count", static_cast<int32_t>(useHealCount)},
       {"match_number", static_cast<int32_t>(AnalyticsManager::GetMatchCount())},
       {"death_streak", Number::ToSentence(DeathStreak.CurrentValue())},
       {"kill_streak", Number::ToSentence(KillStreak.CurrentValue())}});
}

void TimeDependedMatchController::OnBroadcastString(const std::string& message) {
  if (warmUp()) return;
  if (message == "UseConsumableWeapon") ++useGrenadeCount;
  if (message == "UseHealth") ++useHealCount;
}

void TimeDependedMatchController::OnKill(VirtualPlayer* killer, VirtualPlayer* target, const std::string& weapon) {
  if (warmUp()) return;
  BaseMatchController::OnKill(killer, target, weapon);
  // Both streaks follow the own player alone: a kill by him extends one and clears the other, and
  // OnDeath does the reverse. The killer is dereferenced, so it must not be null.
  if (killer->IsMyPlayer()) {
    KillStreak.Add(1);
    DeathStreak.Reset();
  }
}

void TimeDependedMatchController::OnDeath() {
  // Unlike OnKill, the base handling of a death also runs in the warm-up; only the streaks are
  // held back.
  BaseMatchController::OnDeath();
  if (warmUp()) return;
  DeathStreak.Add(1);
  KillStreak.Reset();
}

void TimeDependedMatchController::IncrementDeaths() {
  if (!warmUp()) BaseMatchController::IncrementDeaths();
}

void TimeDependedMatchController::OnRealPlayerConnected(platform::RealtimePlayer* player) {
  if (GlobalVariables::debug && player) platform::Log::Info("Player connected: {}", player->NickName());
  BaseMatchController::OnRealPlayerConnected(player);
  CheckPlayerCount();
}

void TimeDependedMatchController::OnRealPlayerDisconnected(platform::RealtimePlayer* player) {
  if (GlobalVariables::debug && player) platform::Log::Info("Player disconnected: {}", player->NickName());
  BaseMatchController::OnRealPlayerDisconnected(player);
  if (player && !IsConnectionTime()) {
    // Once nobody can join, a leaver still stands in the result with what it last published.
    auto record = std::make_shared<VirtualPlayer>(BattleController::ConvertToVPlayer(player));
    const auto it = std::find_if(AllPlayerList.begin(), AllPlayerList.end(), [&](const auto& p) { return p->Id == record->Id; });
    // A player already listed under this Id is replaced, so a leaver does not appear twice in the
    // result.
    if (it != AllPlayerList.end())
      *it = record;
    else
      AllPlayerList.push_back(record);
  }
  // Comes after the record is stored, because the count may complete the match, as it does in a
  // team battle when a side empties.
  CheckPlayerCount();
}

void TimeDependedMatchController::CheckPlayerCount() {
  if (!HasRoomClock()) return;
  if (!warmUp()) {
    // Reached again on each join or leave after the warm-up, so StartTimer has to tolerate being
    // called while the clock runs.
    baseTimer->StartTimer();
  } else if (platform::SharedRealtime().IsMasterClient() && HavePlayersForStart()) {
    // The call goes to all clients, the master included, through the view of the master's own
    // avatar. If that avatar does not exist yet nothing is sent, and the next count tries again.
    if (PlayerManager_2* avatar = GlobalVariables::myPlayerManager())
      if (platform::NetworkView* view = avatar->View()) view->Call("EndWarmUp", platform::CallTarget::All);
  }
  RatingController::UpdateRoomRating();
}

// Wipes what the warm-up left behind and puts the player on a respawn point before the match clock
// starts.
void TimeDependedMatchController::EndWarmUp() {
  if (!HasRoomClock()) return;
  if (GlobalVariables::myPlayer && GlobalVariables::isDead) Events::BroadcastString("Replay");
  // Health and armor are refilled before OnUpdateHPBar is invoked, so its listeners read the full
  // values.
  GlobalVariables::playerHealth = GlobalVariables::maxPlayerHealth;
  GlobalVariables::playerArmor = GlobalVariables::maxPlayerArmor;
  Ammo::AddStartUpAmmo();
  Events::BroadcastString("AfterWarmUp");
  HPBar::OnUpdateHPBar.Invoke();
  Whizzbang::DestroyAll.Invoke();  // no projectile of the warm-up survives it
  if (platform::GameObject* me = GlobalVariables::myPlayer.Get())
    if (platform::Transform* spawn = NetworkController::FindRespawn()) me->GetTransform().SetPosition(spawn->Position());
  baseTimer->StartTimer();
  // Clearing the flag is left to the master, so it has one writer. It comes last, after the local
  // reset and the start of the clock.
  if (platform::SharedRealtime().IsMasterClient()) SetWarmUp(false);
}

void TimeDependedMatchController::FillBattleResults(MatchResult result) {
  BaseMatchController::FillBattleResults(result);
  auto players = std::make_shared<std::vector<VirtualPlayer>>();
  // The players are copied by value, so the result screen's list does not depend on this
  // controller's own player objects, which may go away with the scene.
  for (const auto& p : BattleController::GetPlayerList(true)) players->push_back(*p);
  BattleResults::Players = players;
}

void TimeDependedMatchController::ForceCompleteMatch() {
  // The clock first: the completion may replace the scene, this controller with it.
  if (baseTimer) baseTimer->StopTimer();
  BaseMatchController::ForceCompleteMatch();
}
