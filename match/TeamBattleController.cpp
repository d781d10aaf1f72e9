/*
 * Runs a two-team match whose score lives in room properties. The master client adds a point for a
 * kill, the property change reaches OnPointsChange on the clients, and that refreshes the panel
 * and may end the match on a lead. CheckPlayerCount handles the other early end, a side left
 * empty, and records it in _forcedWin, which GetMatchResult puts before the points. The base class
 * supplies the clock and the warm-up, during which no kill scores.
 */
#include "match/TeamBattleController.h"

#include <cstdlib>

#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "match/BattleController.h"
#include "match/BaseTimer.h"
#include "match/PhotonTimer.h"
#include "platform/realtime/Realtime.h"
#include "platform/ui/Localization.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"
#include "server/TestParams.h"
#include "platform/object/GameObject.h"
#include "ui/InterfaceController.h"
#include "social/GroupController.h"
#include "ui/hud/TeamBattlePanel.h"

void TeamBattleController::AddListeners() {
  TimeDependedMatchController::AddListeners();
  // Slots 30 and 31 identify these handlers for RemoveListeners and must differ from the slot 20
  // that the base class takes with the same owner.
  Events::OnCustomRoomPropertiesChanged += {ListenerKey::Slot(this, 30), [this] { OnPointsChange(); }};
  Events::onAvatarDiedInRoom += {ListenerKey::Slot(this, 31), [this](const std::string& killer, int32_t victim) {
                                   CreditKillAsMaster(killer, victim);
                                 }};
}
void TeamBattleController::RemoveListeners() {
  TimeDependedMatchController::RemoveListeners();
  Events::OnCustomRoomPropertiesChanged.Remove(ListenerKey::Slot(this, 30));
  Events::onAvatarDiedInRoom.Remove(ListenerKey::Slot(this, 31));
}

void TeamBattleController::StartMatch() {
  // OnPointsChange ignores notices until these keys are set; the call at the end of this method
  // then shows whatever points the room already holds.
  _myPointsKey = PhotonKeys::MyTeamPointsKey();
  _enemyPoinsKey = PhotonKeys::EnemyTeamPointsKey();
  TimeDependedMatchController::StartMatch();
  OnPointsChange();
}

void TeamBattleController::ResetMatch() {
  TimeDependedMatchController::ResetMatch();
  const platform::PlayerPtr& me = platform::SharedRealtime().LocalPlayer();
  if (!ModeController::isOnline || !me || !platform::SharedRealtime().InRoom()) return;
  PropManager::SetPlayerInt(me, PhotonKeys::PLAYER_KILLS, 0);
  PropManager::SetPlayerInt(me, PhotonKeys::PLAYER_DEATHS, 0);
  PropManager::SetPlayerInt(me, PhotonKeys::PLAYER_EXP, 0);
  PropManager::SetRoomInt(PhotonKeys::ROOM_POINTS_1, 0, true);
  PropManager::SetRoomInt(PhotonKeys::ROOM_POINTS_2, 0, true);
}

void TeamBattleController::OnKill(VirtualPlayer* killer, VirtualPlayer* target, const std::string& weapon) {
  if (warmUp()) return;
  TimeDependedMatchController::OnKill(killer, target, weapon);
}

void TeamBattleController::CreditKillAsMaster(const std::string& killerNick, int32_t victimActor) {
  platform::RealtimeClient& realtime = platform::SharedRealtime();
  // The score is read and written back plus one, so a single client does the counting; otherwise
  // one death would be added once per client.
  if (warmUp() || killerNick.empty() || !ModeController::isOnline || !realtime.InRoom() || !realtime.IsMasterClient())
    return;
  // Nobody scores by killing themselves, nor does a killer who has left the room.
  for (const platform::PlayerPtr& player : realtime.PlayerList()) {
    if (player->NickName() != killerNick || player->ActorNumber() == victimActor) continue;
    const char* key = PropManager::GetPlayerInt(player, PhotonKeys::PLAYER_TEAM) == 1 ? PhotonKeys::ROOM_POINTS_1
                                                                                      : PhotonKeys::ROOM_POINTS_2;
    PropManager::SetRoomInt(key, PropManager::GetRoomInt(key) + 1);
    return;
  }
}

void TeamBattleController::GetPanel(platform::GameObject* object) {
  panel = object ? object->GetComponent<TeamBattlePanel>() : nullptr;
}

platform::UILabel* TeamBattleController::GetTimerLabel() { return panel ? panel->GetTimer() : nullptr; }

void TeamBattleController::OnPointsChange() {
  if (_myPointsKey.empty()) return;
  myPoints = PropManager::GetRoomInt(_myPointsKey);
  enemyPoints = PropManager::GetRoomInt(_enemyPoinsKey);
  if (panel) {
    panel->SetMyPoints(myPoints);
    panel->SetEnemyPoints(enemyPoints);
  }
  // Without a configured lead (0 or less) no lead ends the match.
  const int lead = BattleController::KillsDifferenceForEndMatch();
  // Each further property change comes through here, so completing_ keeps a second completion from
  // being scheduled. With a lead of 10, a score of 25 to 15 ends the match and 24 to 15 does not.
  // The subtraction is done in long long so that it cannot overflow.
  if (IsActive && !completing_ && lead > 0 && std::abs(static_cast<long long>(myPoints) - enemyPoints) >= lead) {
    completing_ = true;
    StartTask(ForceCompleteMatchDelayed());
  }
}

platform::Task TeamBattleController::ForceCompleteMatchDelayed() {
  // The wait lets the property-change handler that started this task return before the match is
  // completed.
  co_await QuelYielders::WaitForSeconds(0.1f);
  ForceCompleteMatch();
}

bool TeamBattleController::HavePlayersForStart() {
  // The developer switch never reaches a release run.
  if (GlobalVariables::debug && TestParams::NoWarmup) return ActivePlayerList.size() > 1;
  const GroupController& group = GroupController::Instance();
  // A solo player needs at least 4 active players. In a group the threshold follows the member
  // list: 3 listed members need 5 active players.
  if (group.GetMyState() != GroupMember::State::SOLO)
    return ActivePlayerList.size() >= group.GetMembersList().size() + 2;
  return ActivePlayerList.size() > 3;
}

void TeamBattleController::CheckPlayerCount() {
  // The base goes first: it starts the clock or asks for the end of the warm-up, and updates the
  // room rating, before an empty side can complete the match below.
  TimeDependedMatchController::CheckPlayerCount();
  if (!HasRoomClock()) return;
  int t0 = 0, t1 = 0, t2 = 0;
  for (const platform::PlayerPtr& p : platform::SharedRealtime().PlayerList()) {
    const int team = PropManager::GetPlayerInt(p, PhotonKeys::PLAYER_TEAM);
    if (team == 1) ++t1;
    else if (team == 2) ++t2;
    else if (team == 0) ++t0;
  }
  // Players not yet on a side count for the smaller one.
  if (t0 >= 1) {
    // With sides of 2 and 1 and one undecided player the count becomes 2 and 2. A tie sends all
    // the undecided to side 1, so a lone undecided player gives 1 and 0, and side 2 counts as
    // empty.
    if (t1 > t2) t2 += t0;
    else t1 += t0;
  }
  if (t1 == 0 || t2 == 0) {
    // While the room can still be joined, an empty side only brings up a message, since somebody
    // may yet fill it.
    if (IsConnectionTime()) {
      InterfaceController::Instance().SetMessage(platform::Localization::Get("0134"), true);
    } else {
      // At the clock's end every client leaves as its own clock runs out: a side that
      // empties then has not given up, and the points decide.
      _forcedWin = !baseTimer || baseTimer->GetTimeLeft() > 0;
      ForceCompleteMatch();
    }
  } else if (warmUp()) {
    InterfaceController::Instance().SetMessage(platform::Localization::Get("1244"), true);
  }
}

MatchResult TeamBattleController::GetMatchResult() {
  // Outranks the score: a side that is behind 5 to 9 still wins if its opponents all left early.
  if (_forcedWin) return MatchResult::Win;
  // Reads the room again instead of using myPoints and enemyPoints, which are only as fresh as the
  // last OnPointsChange.
  const int mine = PropManager::GetRoomInt(PhotonKeys::MyTeamPointsKey());
  const int theirs = PropManager::GetRoomInt(PhotonKeys::EnemyTeamPointsKey());
  if (mine == theirs) return MatchResult::Draw;
  return mine > theirs ? MatchResult::Win : MatchResult::Lose;
}
