#pragma once
// The deathmatch HUD: the own kills and the match clock, pushed in by the controller.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"

class DeathmatchPanel : public platform::Component {
 public:
  platform::Ref<platform::UILabel> _kills;
  platform::Ref<platform::UILabel> _timer;

  void SetKills(int kills) {
    if (_kills.Get()) _kills->SetText(std::to_string(kills));
  }
  platform::UILabel* GetTimer() const { return _timer.Get(); }
};
