#include "match/BattleRoyalePanel.h"

#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/BattleRoyaleScene.h"

void BattleRoyalePanel::OnJumpOutClick() {
  ++jumpOutCount;
  if (BattleRoyaleScene* scene = BattleRoyaleScene::instance.Get()) scene->OnJumpOutClick();
}

void BattleRoyalePanel::Update() {
  const BattleRoyaleScene* scene = BattleRoyaleScene::instance.Get();
  IsFlyButtonActiv = scene && ((BattleRoyaleController::IsPlayerInUfo() && scene->CheckLandUnderUFO()) ||
                               BattleRoyaleController::IsPlayerFly());
}
