#include "ui/finish/FinishPanelsSwitcher.h"

#include "platform/object/GameObject.h"
#include "ui/finish/BattleResults.h"

void FinishPanelsSwitcher::Awake() {
  if (platform::GameObject* arena = _finishPanelArenaStats.Get())
    arena->SetActive(BattleResults::LastGameMode == GameMode::Arena);
  if (platform::GameObject* common = _finishPanelCommon.Get()) common->SetActive(true);
}
