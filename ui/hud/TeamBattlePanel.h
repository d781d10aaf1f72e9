#pragma once
// The team-battle HUD: both teams' points and the match clock, pushed in by the controller.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"

class TeamBattlePanel : public platform::Component {
 public:
  platform::Ref<platform::UILabel> _bluePoints;
  platform::Ref<platform::UILabel> _redPoints;
  platform::Ref<platform::UILabel> _timer;

  void SetMyPoints(int points) {
    if (_bluePoints.Get()) _bluePoints->SetText(std::to_string(points));
  }
  void SetEnemyPoints(int points) {
    if (_redPoints.Get()) _redPoints->SetText(std::to_string(points));
  }
  platform::UILabel* GetTimer() const { return _timer.Get(); }
};
