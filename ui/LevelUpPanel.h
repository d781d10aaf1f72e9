#pragma once
// The panel of a new level: it credits the level's rewards (coins, gems, keys) once per
// level, whatever the number of times it shows, and shows the level and the rewards, plays
// the fanfare and reports the level task. Opened by the experience bar through the garage's
// chain of panels.
#include <cstdint>

#include "platform/object/Ref.h"
#include "ui/menu/MenuBase.h"

namespace platform {
class UILabel;
}

class LevelUpPanel : public MenuBase {
 public:
  platform::Ref<platform::UILabel> _levelText;
  platform::Ref<platform::UILabel> _coinsPlusText;
  platform::Ref<platform::UILabel> _energyPlusText;
  platform::Ref<platform::UILabel> _keyPlusText;
  platform::Ref<platform::Transform> _coinsBlock;
  platform::Ref<platform::Transform> _energyBlock;
  platform::Ref<platform::Transform> _keyBlock;

  int32_t _appendCoinsCount = 0;
  int32_t _appendEnergyCount = 0;
  int32_t _appendKeyCount = 0;

  MenuType Type() const override { return MenuType::LevelUpPanel; }

  // Reads the level's rewards and, the first time for this level in the run, adds them to
  // the balances (queued server writes), unlocks the level achievement, sends the level to
  // the server and logs the three amounts. True when it credited.
  bool SetLevelBonusToPlayer(int level);

  static void ResetForTests() { creditedLevel = 0; }

 protected:
  void OnShow() override;

 private:
  void ShowLevelInfo();

  // The highest level whose rewards this run has credited: a panel shown again (or a second
  // panel for the same level) must not pay twice. Across runs the stored level guards it.
  static inline int creditedLevel = 0;
};
