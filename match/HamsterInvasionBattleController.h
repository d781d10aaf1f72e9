#pragma once
// The story level (mode -5): a thin wrapper around the story mission's controller, which
// decides the result; the own death loses the mission, and the finish panel opens inside the
// level's scene.
#include "match/BaseMatchController.h"

class HamsterInvasionPanel;

class HamsterInvasionBattleController : public BaseMatchController {
 public:
  HamsterInvasionPanel* _panel = nullptr;

  std::string PanelPath() const override { return "UI/HamsterInvasion"; }
  std::string FinishPanelPath() const override { return "UI/StoryModeFinish"; }
  void GetPanel(platform::GameObject* panel) override;
  MatchResult GetMatchResult() override;
  void StartMatch() override;
  void OnDeath() override;
  void ShowFinishPanel(MatchResult result) override;
};
