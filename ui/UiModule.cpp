#include "ui/UiModule.h"

#include <any>
#include <memory>
#include <vector>

#include "bots/story/CinematicEyes.h"
#include "bots/training/Tutorial.h"
#include "core/GameModules.h"
#include "shop/BankPanel.h"
#include "social/SocialHooks.h"
#include "ui/ChangeCameraNames.h"
#include "ui/ConsumableButtonController.h"
#include "ui/CursorController.h"
#include "ui/EmotionController.h"
#include "ui/EnterNamePanel.h"
#include "ui/ExitBattlePanel.h"
#include "ui/HPBar.h"
#include "ui/HideObjectShop.h"
#include "ui/InfoHP.h"
#include "ui/InterfaceController.h"
#include "ui/Inventory.h"
#include "ui/InventorySlot.h"
#include "ui/KeyInputKeeper.h"
#include "ui/LevelUpPanel.h"
#include "ui/LoadingPanel.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"
#include "ui/MinimapController.h"
#include "ui/NameController.h"
#include "ui/PanelAdsReminder.h"
#include "ui/PauseController.h"
#include "ui/PrivacyPolicyStep.h"
#include "ui/QuestionBuyPanel.h"
#include "ui/QuestionPanel.h"
#include "ui/Tooltip.h"
#include "ui/TrainingHudHooks.h"
#include "ui/WinCounter.h"
#include "ui/finish/BattleResults.h"
#include "ui/finish/FinishPanelArenaStats.h"
#include "ui/hud/CapturePointPanel.h"
#include "ui/hud/UIFollowTargetName.h"
#include "ui/story/HamsterInvasionPanel.h"
#include "ui/story/SelectMissionPanel.h"
#include "ui/story/StoryModeFinish.h"

namespace UiModule {

void Register(GameModules& modules) {
  // Lower folders reach the menus and the HUD through these hooks.
  BankPanel::OpenTab = [](BankPanel::Goods tab) {
    MenuEvents::OpenMenuEvent(MenuType::Bank, std::make_shared<MenuParams>(std::vector<std::any>{tab}));
  };
  Training::Tutorial::WidgetContainer = []() -> platform::Transform* {
    platform::Ref<MenuController> menu = MenuController::Instance();
    return menu && menu->Container ? &menu->Container->GetTransform() : nullptr;
  };
  CinematicEyes::HudRoot = []() -> platform::Transform* {
    auto* hud = platform::Object::FindObjectOfType<InterfaceController>();
    return hud ? &hud->GetTransform() : nullptr;
  };
  modules.AddStep(165, [](int32_t order, const GameModules::StepWindows&) { return std::make_unique<PrivacyPolicyStep>(order); });
  SocialHooks::exitBattle = &ExitBattlePanel::ExitBattle;
  SocialHooks::showLoadingOverlay = [] { LoadingPanel::Show(LoadingPanel::TypeLoading::Transparent); };
  SocialHooks::hideLoadingOverlay = &LoadingPanel::Hide;
  TrainingHudHooks::Install();
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&ChangeCameraNames::ResetForTests);
  modules.AddReset(&ConsumableButtonController::ResetForTests);
  modules.AddReset(&CursorController::ResetForTests);
  modules.AddReset(&EmotionController::ResetForTests);
  modules.AddReset(&EnterNamePanel::ResetForTests);
  modules.AddReset(&HPBar::ResetForTests);
  modules.AddReset(&HideObjectShop::ResetForTests);
  modules.AddReset(&InfoHP::ResetForTests);
  modules.AddReset(&InterfaceController::ResetForTests);
  modules.AddReset(&Inventory::ResetForTests);
  modules.AddReset(&InventorySlot::ResetForTests);
  modules.AddReset(&KeyInputKeeper::ResetForTests);
  modules.AddReset(&LevelUpPanel::ResetForTests);
  modules.AddReset(&LoadingPanel::ResetForTests);
  modules.AddReset(&MenuController::ResetForTests);
  modules.AddReset(&MenuEvents::ResetForTests);
  modules.AddReset(&MinimapController::ResetForTests);
  modules.AddReset(&NameController::ResetForTests);
  modules.AddReset(&PanelAdsReminder::ResetForTests);
  modules.AddReset(&PauseController::ResetForTests);
  modules.AddReset(&QuestionPanel::ResetForTests);
  modules.AddReset(&WinCounter::ResetForTests);
  modules.AddReset(&BattleResults::ResetForTests);
  modules.AddReset(&FinishPanelArenaStats::ArenaResults::Clear);
  modules.AddReset(&CapturePointPanel::ResetForTests);
  modules.AddReset(&UIFollowTargetName::ResetForTests);
  modules.AddReset(&HamsterInvasionPanel::ResetForTests);
  modules.AddReset(&SelectMissionPanel::ResetForTests);
  modules.AddReset(&StoryModeFinish::ResetForTests);
  modules.AddRunSetup(&TooltipPanel::RegisterResource);
}

}  // namespace UiModule
