#pragma once
// The online free-for-all: every player for itself; the match ends by the clock, by a kill
// lead, or when fewer than two players remain after the room closed. No draw.
#include "match/TimeDependedMatchController.h"

class DeathmatchPanel;

class DeathMatchController : public TimeDependedMatchController {
 public:
  std::string PanelPath() const override { return "UI/Battle/DeathmatchUI"; }
  MatchResult GetMatchResult() override;
  void ResetMatch() override;
  void OnRealPlayerDisconnected(platform::RealtimePlayer* player) override;
  void OnKill(VirtualPlayer* killer, VirtualPlayer* target, const std::string& weapon) override;
  void GetPanel(platform::GameObject* panel) override;
  platform::UILabel* GetTimerLabel() override;
  int panelKills = 0;  // what the mode panel shows as the own kills
  DeathmatchPanel* panel = nullptr;

 private:
  void ShowKills();
};
