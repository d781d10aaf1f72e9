#pragma once
// The battle-royale HUD panel. Least form until the HUD is built: the craft action opens
// the craft panel (on the panel's own object), the jump-out button is a flag, a press of
// the jump button is counted and handed to the scene's flight, and the storm-state
// countdown is kept; the finish panel is remembered.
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

  void OnCraftClick() {
    auto* panel = GetGameObject().GetComponent<BattleRoyale::CraftPanel>();
    if (panel == nullptr) panel = GetGameObject().AddComponent<BattleRoyale::CraftPanel>();
    panel->SetEnabled(true);
  }
  void OnJumpOutClick();
  long long stormStateSeconds = 0;
  void UpdateState(long long seconds) { stormStateSeconds = seconds; }

  // The finish panel, as it tells the HUD; spectating hands it over for the way back.
  platform::Ref<platform::GameObject> _finishPanel;
  void SetFinishPanel(platform::GameObject* finishPanel) { _finishPanel = platform::Ref<platform::GameObject>(finishPanel); }
  void NonObserveButtonActive(platform::GameObject* finishPanel) { SetFinishPanel(finishPanel); }

 protected:
  void Awake() override { instance = platform::Ref<BattleRoyalePanel>(this); }
  // The jump button shows over land in the UFO and during the fall.
  void Update() override;

 private:
  static inline platform::Ref<BattleRoyalePanel> instance;
};
