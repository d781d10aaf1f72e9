#pragma once
// The battle-royale HUD panel. Least form until the HUD is built: the craft action opens
// the craft menu, the quick-craft buttons below the panel (a row of them when the layout
// has none) are refreshed on request, the jump-out button is a flag, a press of the jump
// button is counted and handed to the scene's flight, and the storm-state countdown is kept.
#include <vector>

#include "match/CraftPanel.h"
#include "match/FastUpgradeButton.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class BattleRoyalePanel : public platform::Component {
 public:
  // The open scene's panel; empty outside battle royale.
  static platform::Ref<BattleRoyalePanel> Instance() { return instance; }

  std::vector<platform::Ref<FastUpgradeButton>> FastUpgrades;
  bool IsFlyButtonActiv = false;  // the jump-out button is shown
  int jumpOutCount = 0;

  void OnCraftClick();
  // Refreshes the quick-craft buttons in order while the own avatar lives, stopping at the
  // first whose button object is gone.
  void CheckFastUpgrades();
  void OnJumpOutClick();
  long long stormStateSeconds = 0;
  void UpdateState(long long seconds) { stormStateSeconds = seconds; }

 protected:
  void Awake() override;
  // The jump button shows over land in the UFO and during the fall.
  void Update() override;

 private:
  static inline platform::Ref<BattleRoyalePanel> instance;
};
