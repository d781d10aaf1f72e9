#pragma once
// The capture-point match (mode 6): the team battle's warm-up, teams and clock, but the
// result comes from the capture progress of CapturePointSync, not from team points. It puts
// the totem on the map's capture point and switches the capture rules on once the warm-up
// is over.
#include "match/TeamBattleController.h"

class CapturePointPanel;

class CapturePointController : public TeamBattleController {
 public:
  static constexpr const char* TotemResource = "CapturePointTotem";
  static inline CapturePointController* instance = nullptr;

  CapturePointPanel* _panel = nullptr;

  std::string PanelPath() const override { return "UI/Battle/CapturePointUI"; }
  MatchResult GetMatchResult() override;
  void GetPanel(platform::GameObject* panel) override;
  void StartMatch() override;
  void CheckPlayerCount() override;
  void ForceCompleteMatch() override;
  platform::UILabel* GetTimerLabel() override;
  void OnPointsChange() override {}
  // The personal capture reward: experience into the match total and the own "Exp".
  void AddExpForCapture();

  static void ResetForTests() { instance = nullptr; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task Starting();
};
