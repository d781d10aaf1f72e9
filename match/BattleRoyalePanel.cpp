#include "match/BattleRoyalePanel.h"

#include "core/GlobalVariables.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/BattleRoyaleScene.h"
#include "platform/object/Transform.h"
#include "rooms/PlayerManager_2.h"
#include "ui/MenuEvents.h"

void BattleRoyalePanel::Awake() {
  instance = platform::Ref<BattleRoyalePanel>(this);
  if (FastUpgrades.empty()) {
    for (FastUpgradeButton* button : GetComponentsInChildren<FastUpgradeButton>(true)) FastUpgrades.emplace_back(button);
  }
  if (FastUpgrades.empty()) {
    platform::GameObject* row = platform::GameObject::Create("FastUpgrades");
    row->GetTransform().SetParent(&GetTransform(), false);
    FastUpgrades = FastUpgradeButton::CreateRow(row->GetTransform());
  }
}

void BattleRoyalePanel::OnCraftClick() { MenuEvents::OpenMenuEvent(MenuType::BattleRoyaleCraft); }

void BattleRoyalePanel::CheckFastUpgrades() {
  const PlayerManager_2* avatar = GlobalVariables::myPlayerManager();
  if (avatar == nullptr || avatar->dead) return;
  for (const platform::Ref<FastUpgradeButton>& button : FastUpgrades) {
    if (!button || !button->objectButton) return;
    button->Refresh();
  }
}

void BattleRoyalePanel::OnJumpOutClick() {
  ++jumpOutCount;
  if (BattleRoyaleScene* scene = BattleRoyaleScene::instance.Get()) scene->OnJumpOutClick();
}

void BattleRoyalePanel::Update() {
  const BattleRoyaleScene* scene = BattleRoyaleScene::instance.Get();
  IsFlyButtonActiv = scene && ((BattleRoyaleController::IsPlayerInUfo() && scene->CheckLandUnderUFO()) ||
                               BattleRoyaleController::IsPlayerFly());
}
