/*
 * Scores a free-for-all from the own player's side: it keeps the kill counter on the mode panel,
 * clears the player's stored counts at a reset, and ends the match on a large enough lead or when
 * too few players remain. GetPanel has to supply the panel before the counter or the timer label
 * can appear; without it both are passed over.
 */
#include "match/DeathMatchController.h"

#include <string>

#include "core/PropManager.h"
#include "match/BattleController.h"
#include "platform/realtime/Realtime.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"
#include "platform/object/GameObject.h"
#include "ui/hud/DeathmatchPanel.h"

void DeathMatchController::GetPanel(platform::GameObject* object) {
  panel = object ? object->GetComponent<DeathmatchPanel>() : nullptr;
}

platform::UILabel* DeathMatchController::GetTimerLabel() { return panel ? panel->GetTimer() : nullptr; }

void DeathMatchController::ShowKills() {
  if (panel) panel->SetKills(panelKills);
}

void DeathMatchController::ResetMatch() {
  TimeDependedMatchController::ResetMatch();
  panelKills = 0;
  ShowKills();
  const platform::PlayerPtr& me = platform::SharedRealtime().LocalPlayer();
  // Offline, or outside a room, only the panel's counter is reset.
  if (!ModeController::isOnline || !me || !platform::SharedRealtime().InRoom()) return;
  PropManager::SetPlayerInt(me, PhotonKeys::PLAYER_KILLS, 0);
  PropManager::SetPlayerInt(me, PhotonKeys::PLAYER_DEATHS, 0);
  PropManager::SetPlayerInt(me, PhotonKeys::PLAYER_EXP, 0);
}

void DeathMatchController::OnKill(VirtualPlayer* killer, VirtualPlayer* target, const std::string& weapon) {
  if (warmUp()) return;
  TimeDependedMatchController::OnKill(killer, target, weapon);
  const platform::PlayerPtr& me = platform::SharedRealtime().LocalPlayer();
  // Ids are actor numbers as text, so actor 7 matches "7". Kills by others stop here, which leaves
  // the lead test to the killer's own client.
  if (!me || killer->Id != std::to_string(me->ActorNumber())) return;
  panelKills = killer->Kills;
  ShowKills();
  if (!ModeController::isOnline || IsConnectionTime()) return;
  // The lead is the largest count over the second largest, whatever order the list is in;
  // the own entry may not have the new kill from the room yet.
  int first = 0;
  int second = 0;
  for (const auto& p : ActivePlayerList) {
    const int kills = p->Id == killer->Id ? killer->Kills : p->Kills;
    // Counts of 3, 9 and 5 end with first 9 and second 5, a lead of 4. A tie at 9 gives second 9
    // and no lead.
    if (kills > first) {
      second = first;
      first = kills;
    } else if (kills > second) {
      second = kills;
    }
  }
  const int lead = BattleController::KillsDifferenceForEndMatch();
  // A lead setting of zero or less turns this ending off. A lone player is left out, as the whole
  // count would pass for a lead.
  if (ActivePlayerList.size() >= 2 && lead > 0 && first - second >= lead)
    ForceCompleteMatch();
}

void DeathMatchController::OnRealPlayerDisconnected(platform::RealtimePlayer* player) {
  TimeDependedMatchController::OnRealPlayerDisconnected(player);
  if (!IsConnectionTime() && ActivePlayerList.size() < 2) ForceCompleteMatch();
}

MatchResult DeathMatchController::GetMatchResult() {
  const auto& list = BattleController::GetPlayerList(true);
  const platform::PlayerPtr& me = platform::SharedRealtime().LocalPlayer();
  // Only the front entry wins; an empty list or no local player yields Lose.
  if (!list.empty() && me && list.front()->Id == std::to_string(me->ActorNumber())) return MatchResult::Win;
  return MatchResult::Lose;
}
