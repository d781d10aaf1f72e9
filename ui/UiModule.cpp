#include "ui/UiModule.h"

#include <any>
#include <memory>
#include <vector>

#include "bots/story/CinematicEyes.h"
#include "bots/training/Tutorial.h"
#include "core/GameModules.h"
#include "ads/AdsBannerDisplayer.h"
#include "ads/AdsHooks.h"
#include "ui/AdsRoulettePanel.h"
#include "ui/menu/MenuBase.h"
#include "platform/ui/UIPanel.h"
#include "shop/BankPanel.h"
#include "shop/PurchaseController.h"
#include "ui/PanelGetPrize.h"
#include "ui/BankMenu.h"
#include "ui/PreviewObjectWindow.h"
#include "ui/ShopMenu.h"
#include "ui/menu/MenuData.h"
#include "social/SocialHooks.h"
#include "tasks/TaskHooks.h"
#include "ui/TaskPanelMenu.h"
#include "ui/MainScreenController.h"
#include "ui/ChangeCameraNames.h"
#include "ui/ConsumableButtonController.h"
#include "ui/BuyBuildInGameModules.h"
#include "ui/CraftMenuPanel.h"
#include "ui/CursorController.h"
#include "ui/EmotionController.h"
#include "ui/EnterNamePanel.h"
#include "ui/ExitBattlePanel.h"
#include "ui/ExitGamePanel.h"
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
#include "ui/PauseMenu.h"
#include "ui/TrainingHudHooks.h"
#include "ui/WinCounter.h"
#include "ui/battle/CreateGamePanel.h"
#include "ui/battle/ModeSelectPanel.h"
#include "ui/battle/QuickBattlePanel.h"
#include "ui/battle/SelectRoomPanel.h"
#include "ui/options/UI_PanelOptions.h"
#include "ui/popup/PopupWindowsController.h"
#include "ui/finish/BattleResults.h"
#include "ui/finish/FinishPanelArenaStats.h"
#include "ui/hud/CapturePointPanel.h"
#include "ui/hud/UIFollowTargetName.h"
#include "ui/story/HamsterInvasionPanel.h"
#include "ui/story/SelectMissionPanel.h"
#include "ui/story/StoryModeFinish.h"

namespace UiModule {

namespace {
// The banner rules hear every opening and closing of a panel.
void BannerOnMenuOpened(MenuType type, std::shared_ptr<MenuParams> params, const std::string&) {
  AdsBannerDisplayer::OnMenuOpened(type, params && params->Parameters ? &*params->Parameters : nullptr);
}
void BannerOnMenuClosed(MenuType) {
  std::vector<AdsBannerDisplayer::OpenMenu> open;
  if (platform::Ref<MenuController> menu = MenuController::Instance())
    for (MenuBase* panel : menu->GetOpenedMenus()) {
      const auto& params = panel->Params();
      open.push_back({panel->Type(), params && params->Parameters ? &*params->Parameters : nullptr});
    }
  AdsBannerDisplayer::OnMenuClosed(open);
}

// A menu panel's resource: its widget panel, its panel component and the widgets it builds.
template <typename Panel>
void AddMenuPanel(GameModules& modules, MenuType type, void (*build)(platform::GameObject&)) {
  modules.AddPanel(MenuData::GetDefaultPath(type), [build](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    root.AddComponent<Panel>();
    build(root);
  });
}

}  // namespace

void Register(GameModules& modules) {
  // Lower folders reach the menus and the HUD through these hooks.
  BankPanel::OpenTab = [](BankPanel::Goods tab) {
    MenuEvents::OpenMenuEvent(MenuType::Bank, std::make_shared<MenuParams>(std::vector<std::any>{tab}));
  };
  PurchaseController::ShowPrizes = [](const std::vector<Prize>& prizes) { PanelGetPrize::Show(prizes); };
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
  // What the ads orchestrator, its garage buttons and the banner rules ask of the menus.
  AdsHooks::showLoadingOverlay = [] { LoadingPanel::Show(LoadingPanel::TypeLoading::Transparent); };
  AdsHooks::hideLoadingOverlay = &LoadingPanel::Hide;
  AdsHooks::openMenu = [](MenuType type) { MenuEvents::OpenMenuEvent(type); };
  modules.AddRunSetup([] {
    MenuEvents::OnOpenMenu -= &BannerOnMenuOpened;
    MenuEvents::OnOpenMenu += &BannerOnMenuOpened;
    MenuEvents::OnCloseMenu -= &BannerOnMenuClosed;
    MenuEvents::OnCloseMenu += &BannerOnMenuClosed;
  });
  modules.AddRunSetup(&AdsRoulette::AdsRoulettePanel::RegisterResource);
  // The prize reveal screen and the task list, and the tasks' way to the reveal screen.
  modules.AddPanel(MenuData::GetDefaultPath(MenuType::GetPrize), [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    root.AddComponent<PanelGetPrize>();
    PanelGetPrize::BuildResource(root);
  });
  modules.AddPanel(MenuData::GetDefaultPath(MenuType::TaskPanel), [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    root.AddComponent<TaskPanelMenu>();
    TaskPanelMenu::BuildResource(root);
  });
  TaskHooks::showPrizes = [](const std::vector<PrizeItem>& prizes) { PanelGetPrize::Show(prizes); };
  modules.AddReset(&PanelGetPrize::ResetForTests);
  SocialHooks::askQuestion = [](const std::string& text, std::function<void()> onYes, std::function<void()> onNo,
                                float seconds) { QuestionPanel::Show(text, {}, {}, std::move(onYes), std::move(onNo), seconds); };
  SocialHooks::closeMenus = [] {
    if (platform::Ref<MenuController> menu = MenuController::Instance()) menu->CloseAll();
    MainScreenController::SwitchToGarage();
  };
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
  // The shop and the bank, and the bank's goods blocks made from the bank catalog.
  modules.AddPanel(MenuData::GetDefaultPath(MenuType::Shop), [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    root.AddComponent<ShopMenu>();
    ShopMenu::BuildResource(root);
  });
  modules.AddPanel(MenuData::GetDefaultPath(MenuType::Bank), [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    root.AddComponent<BankMenu>();
    BankMenu::BuildResource(root);
  });
  modules.AddRunSetup(&BankMenu::RegisterBlocks);
  // The shop's slot templates and the object preview window of its set preview.
  modules.AddRunSetup(&ShopMenu::RegisterSlotTemplates);
  modules.AddPanel(MenuData::GetDefaultPath(MenuType::PreviewObjectWindow), [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    root.AddComponent<PreviewObjectWindow>();
    PreviewObjectWindow::BuildResource(root);
  });
  // The craft menu of the garage's craft face.
  modules.AddPanel(MenuData::GetDefaultPath(MenuType::Craft), [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    DidArere::CraftPanel::BuildResource(root);
  });
  // The buy panel of an in-match element, opened from its craft-menu slot.
  modules.AddPanel(MenuData::GetDefaultPath(MenuType::BuyBuildInGameModules), [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    BuyBuildInGameModules::BuildResource(root);
  });
  // The battle entry, the room list and creation, pause and leaving.
  AddMenuPanel<QuickBattlePanel>(modules, MenuType::QuickBattle, &QuickBattlePanel::BuildResource);
  AddMenuPanel<UI::BattleMode::ModeSelectPanel>(modules, MenuType::ModeSelect,
                                                &UI::BattleMode::ModeSelectPanel::BuildResource);
  AddMenuPanel<UI::Menu::SelectRoom::SelectRoomPanel>(modules, MenuType::SelectRoom,
                                                      &UI::Menu::SelectRoom::SelectRoomPanel::BuildResource);
  AddMenuPanel<CreateGamePanel>(modules, MenuType::CreateRoom, &CreateGamePanel::BuildResource);
  AddMenuPanel<PauseMenu>(modules, MenuType::Pause, &PauseMenu::BuildResource);
  AddMenuPanel<ExitBattlePanel>(modules, MenuType::ExitBattle, &ExitBattlePanel::BuildResource);
  AddMenuPanel<PanelAdsReminder>(modules, MenuType::AdsReminder, &PanelAdsReminder::BuildResource);
  AddMenuPanel<UI_PanelOptions>(modules, MenuType::Settings, &UI_PanelOptions::BuildResource);
  AddMenuPanel<UI::ExitGamePanel>(modules, MenuType::ExitGame, &UI::ExitGamePanel::BuildResource);
  modules.AddReset(&UI::BattleMode::ModeSelectPanel::ResetForTests);
  modules.AddReset(&Scripts::UI::PopupWindowsController::ResetForTests);
}

}  // namespace UiModule
