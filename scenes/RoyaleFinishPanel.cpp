// The battle-royale finish panel, as the match controller creates it in the match scene: a UI
// tree of its own (it outlives the HUD panel it hides), with the counters, the reward, the
// video, VIP, spectate and exit buttons.
#include "match/battleroyale/BattleRoyaleController.h"
#include "platform/object/GameObject.h"
#include "platform/resource/Resources.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "ui/finish/FinishPanelBattleRoyale.h"

namespace GameScenes {
namespace {

// Over the battle HUD.
constexpr int kPanelDepth = 20;

template <typename T>
platform::Ref<T> RefOf(T* target) {
  return platform::Ref<T>(target);
}

platform::GameObject* Hidden(platform::GameObject* object) {
  object->SetActive(false);
  return object;
}

void BuildRoyaleFinish(platform::GameObject& root) {
  // Kept hidden, so that it first wakes (and hides the HUD panel) when the controller shows it.
  root.SetActive(false);
  root.AddComponent<platform::UIRoot>();
  root.AddComponent<platform::UIPanel>()->depth = kPanelDepth;
  // The widgets in two columns, in the order below, placed when first shown.
  auto* rows = root.AddComponent<platform::UIGrid>();
  rows->arrangement = platform::UIGrid::Arrangement::Vertical;
  rows->cellWidth = 400.0f;
  rows->cellHeight = 32.0f;
  rows->maxPerLine = 8;
  rows->hideInactive = false;
  rows->repositionNow = true;
  auto* panel = root.AddComponent<FinishPanelBattleRoyale>();
  const platform::Ref<FinishPanelBattleRoyale> ref = RefOf(panel);
  const auto on = [ref](void (FinishPanelBattleRoyale::*action)()) {
    return [ref, action] {
      if (FinishPanelBattleRoyale* p = ref.Get()) (p->*action)();
    };
  };
  panel->_labelResult = RefOf(CreateLabel(&root, "Result", ""));
  panel->_labelPosition = RefOf(CreateLabel(&root, "Place", "0"));
  panel->_labelKills = RefOf(CreateLabel(&root, "Kills", "0"));
  panel->_labelCreated = RefOf(CreateLabel(&root, "Built", "0"));
  panel->_labelMined = RefOf(CreateLabel(&root, "Opened", "0"));
  panel->_labelRoyaleTags = RefOf(CreateLabel(&root, "RoyaleTags", "0"));
  panel->_bockRefundGem = RefOf(Hidden(CreateChild(&root, "RefundGem")));
  panel->_labelBonus = RefOf(CreateLabel(panel->_bockRefundGem.Get(), "Bonus", ""));
  panel->_bonusImageObject = RefOf(Hidden(CreateChild(&root, "BonusImage")));
  panel->_vipImageObject = RefOf(CreateChild(&root, "VipImage"));
  panel->_vipLabelsContainer = RefOf(Hidden(CreateChild(&root, "VipLabels")));
  panel->_labelVipDayCount = RefOf(CreateLabel(panel->_vipLabelsContainer.Get(), "VipDays", ""));
  panel->_buttonAds = RefOf(Hidden(CreateButton(&root, "ButtonAds", "x2", on(&FinishPanelBattleRoyale::OnShowAdsClick))));
  panel->_vipButtonObject = RefOf(CreateButton(&root, "ButtonVipBuy", "VIP", on(&FinishPanelBattleRoyale::OnVipPurchase)));
  panel->_buttonSpectate = RefOf(CreateButton(&root, "ButtonSpectate", "Spectate", on(&FinishPanelBattleRoyale::Observe)));
  CreateButton(&root, "ButtonExit", "Exit", on(&FinishPanelBattleRoyale::OnExitClick));
}

}  // namespace

void RegisterRoyaleFinishPanel() {
  platform::Resources::RegisterTemplate(BattleRoyaleController::FinishPanelResource, BuildRoyaleFinish);
}

}  // namespace GameScenes
