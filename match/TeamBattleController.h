#pragma once
// Two teams: kills add to the own team's points in the room; the match ends by the clock, by
// a points lead, or when a team empties after the room closed (a win for the team that stays).
#include "match/TimeDependedMatchController.h"

class TeamBattlePanel;

class TeamBattleController : public TimeDependedMatchController {
 public:
  std::string PanelPath() const override { return "UI/Battle/TeamBattleUI"; }
  MatchResult GetMatchResult() override;
  void StartMatch() override;
  void ResetMatch() override;
  void OnKill(VirtualPlayer* killer, VirtualPlayer* target, const std::string& weapon) override;
  // The master keeps the score: a death in the room counts for the killer's side.
  void CreditKillAsMaster(const std::string& killerNick, int32_t victimActor);
  bool HavePlayersForStart() override;
  void CheckPlayerCount() override;
  virtual void OnPointsChange();
  void GetPanel(platform::GameObject* panel) override;
  platform::UILabel* GetTimerLabel() override;
  TeamBattlePanel* panel = nullptr;

  int myPoints = 0;     // as the mode panel shows them
  int enemyPoints = 0;

 protected:
  void AddListeners() override;
  void RemoveListeners() override;
  bool _forcedWin = false;  // a team emptied after the room closed

 private:
  platform::Task ForceCompleteMatchDelayed();
  std::string _myPointsKey;
  std::string _enemyPoinsKey;
  bool completing_ = false;
};
