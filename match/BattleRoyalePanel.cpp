#include "match/BattleRoyalePanel.h"

#include "match/battleroyale/BattleRoyaleScene.h"

void BattleRoyalePanel::OnJumpOutClick() {
  ++jumpOutCount;
  if (BattleRoyaleScene* scene = BattleRoyaleScene::instance.Get()) scene->OnJumpOutClick();
}
