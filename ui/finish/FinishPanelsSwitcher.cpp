#include "ui/finish/FinishPanelsSwitcher.h"

#include "platform/object/GameObject.h"
#include "ui/finish/BattleResults.h"
#include "ui/finish/FinishPanelPlayerList.h"

void FinishPanelsSwitcher::Awake() {
  if (platform::GameObject* arena = _finishPanelArenaStats.Get())
    arena->SetActive(BattleResults::LastGameMode == GameMode::Arena);
  if (platform::GameObject* common = _finishPanelCommon.Get()) common->SetActive(true);
}

// Not at the scene's build: the list's title animation runs on an active object.
void FinishPanelsSwitcher::Start() { FinishPanelPlayerList::Show(BattleResults::MatchResult); }
