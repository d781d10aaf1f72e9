#pragma once
// A quick-upgrade button of the battle-royale panel. Least form until the mode is built: it
// counts its clicks and its refreshes.
#include "platform/object/Component.h"

class FastUpgradeButton : public platform::Component {
 public:
  int clickCount = 0;
  int refreshCount = 0;
  void OnClick() { ++clickCount; }
  void Refresh() { ++refreshCount; }
};
