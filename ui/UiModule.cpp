/*
 * Connects the menus, panels and HUD to the rest of the client. Register hands the module registry
 * panel builders, templates, run setups and resets, and fills static hooks through which other
 * subsystems open menus, show prizes or ask about state. The callbacks run later than the
 * registration, so they look up controllers and read static values when called instead of
 * capturing them. Many paths meet in a few places: menu requests go through MenuEvents, and prizes
 * from purchases, tasks, deals and offers all end in PanelGetPrize.
 */
#include "ui/UiModule.h"

#include <algorithm>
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
#include "rewards/DealHooks.h"
#include "ui/PanelChests.h"
#include "ui/PanelGetPrize.h"
#include "ui/BankMenu.h"
#include "ui/PreviewObjectWindow.h"
#include "ui/ShopMenu.h"
#include "ui/menu/MenuData.h"
#include "rooms/ModeController.h"
#include "social/SocialHooks.h"
#include "tasks/TaskHooks.h"
#include "ui/TaskPanel.h"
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
#include "ui/SocialServicePanel.h"
#include "ui/InterfaceWidgets.h"
#include "ui/ChatMenuPanel.h"
#include "ui/StickerPanelUI.h"
#include "ui/FriendsPanel.h"
#include "ui/NewInviteIndicator.h"
#include "ui/PanelNews.h"
#include "ui/HPBar.h"
#include "ui/HideObjectShop.h"
#include "ui/InfoHP.h"
#include "ui/InterfaceController.h"
#include "ui/Inventory.h"
#include "ui/InventorySlot.h"
#include "ui/shop/ModelSwitcher.h"
#include "ui/KeyInputKeeper.h"
#include "ui/LevelUpPanel.h"
#include "ui/LoadingPanel.h"
#include "rewards/TestItemsByCategory.h"
#include "rewards/UserItemSale.h"
#include "ui/MenuController.h"
#include "ui/shop/ShopDetails.h"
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
#include "ui/garage/BoosterPanels.h"
#include "ui/garage/GaragePanels.h"
#include "ui/player/BattleContactWindow.h"
#include "ui/player/UserInfoPanel.h"
#include "ui/popup/PopupWindowsController.h"
#include "ui/UIBanController.h"
#include "ui/GamesServicePanels.h"
#include "ui/finish/BattleResults.h"
#include "ui/finish/FinishPanelArenaStats.h"
#include "ui/hud/CapturePointPanel.h"
#include "ui/hud/UIFollowTargetName.h"
#include "ui/story/HamsterInvasionPanel.h"
#include "ui/story/SelectMissionPanel.h"
#include "ui/story/StoryModeFinish.h"
#include "ads/FirebaseAnalyticsEventManager.h"
#include "core/PropManager.h"
#include "rewards/OfferHooks.h"
#include "shop/PurchaseCatalog.h"
#include "shop/ShopPurchaseManager.h"
#include "ui/modification/ModificationPanel.h"
#include "ui/vip/PanelVipSubscribe.h"
#include "ads/AfterMatchAdsController.h"
#include "ui/offers/ItemSalePanel.h"
#include "ui/offers/OfferWindows.h"
#include "ui/offers/PanelOffers.h"
#include "ui/offers/SuitOffer.h"

namespace UiModule {

namespace {
// The banner rules hear every opening and closing of a panel.
void BannerOnMenuOpened(MenuType type, std::shared_ptr<MenuParams> params, const std::string&) {
  // Both the MenuParams and the list inside it may be absent, and either case reaches the banner
  // rules as a null pointer. The pointer otherwise leads into the object that `params` shares,
  // which stays alive at least until this call returns.
  AdsBannerDisplayer::OnMenuOpened(type, params && params->Parameters ? &*params->Parameters : nullptr);
}
// The closed type is ignored: the banner rules get a fresh list of the menus that the controller
// still reports as open, not the one change. Without a controller the list is empty, the same as
// when no menu is open.
void BannerOnMenuClosed(MenuType) {
  std::vector<AdsBannerDisplayer::OpenMenu> open;
  if (platform::Ref<MenuController> menu = MenuController::Instance())
    for (MenuBase* panel : menu->GetOpenedMenus()) {
      // `params` is bound by reference and the entry keeps a raw pointer into the panel's own
      // parameters, so the list is only meant to be used while those panels keep them. A panel
      // opened without parameters is still listed, with null in their place.
      const auto& params = panel->Params();
      open.push_back({panel->Type(), params && params->Parameters ? &*params->Parameters : nullptr});
    }
  AdsBannerDisplayer::OnMenuClosed(open);
}

// A menu panel's resource: its widget panel, its panel component and the widgets it builds.
template <typename Panel>
void AddMenuPanel(GameModules& modules, MenuType type, void (*build)(platform::GameObject&)) {
  // The path comes from the menu type at registration, while the lambda runs when a root needs
  // filling. It captures the build function by value because it outlives this call. The widget
  // panel and the Panel component are added before `build`, so a BuildResource can find both on
  // the root; keep that order.
  modules.AddPanel(MenuData::GetDefaultPath(type), [build](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    root.AddComponent<Panel>();
    build(root);
  });
}

}  // namespace

// Assigning a hook replaces what it held before, whereas AddPanel, AddReset and the like add
// entries to the registry. A new panel here usually needs its builder under its menu type and, if
// it keeps static state, a reset as well.
void Register(GameModules& modules) {
  // Lower folders reach the menus and the HUD through these hooks.
  BankPanel::OpenTab = [](BankPanel::Goods tab) {
    // The tab travels as a std::any holding exactly a BankPanel::Goods. A reader has to cast to
    // that same type: an any_cast to int32_t would fail even though the value is an enum.
    MenuEvents::OpenMenuEvent(MenuType::Bank, std::make_shared<MenuParams>(std::vector<std::any>{tab}));
  };
  PurchaseController::ShowPrizes = [](const std::vector<Prize>& prizes) { PanelGetPrize::Show(prizes); };
  Training::Tutorial::WidgetContainer = []() -> platform::Transform* {
    platform::Ref<MenuController> menu = MenuController::Instance();
    // Gives null while there is no menu controller or it has no container, so the caller has to
    // expect that. The controller is looked up on each call, which lets the hook outlast any one
    // controller.
    return menu && menu->Container ? &menu->Container->GetTransform() : nullptr;
  };
  CinematicEyes::HudRoot = []() -> platform::Transform* {
    // The HUD is searched for on each call instead of being remembered, so a HUD built or replaced
    // after registration is found. Null means that there is none at the moment.
    auto* hud = platform::Object::FindObjectOfType<InterfaceController>();
    return hud ? &hud->GetTransform() : nullptr;
  };
  // The step is created when the factory is called, and it receives the order that the registry
  // passes in instead of repeating the number here. The step windows are not used.
  modules.AddStep(165, [](int32_t order, const GameModules::StepWindows&) { return std::make_unique<PrivacyPolicyStep>(order); });
  SocialHooks::exitBattle = &ExitBattlePanel::ExitBattle;
  SocialHooks::showLoadingOverlay = [] { LoadingPanel::Show(LoadingPanel::TypeLoading::Transparent); };
  SocialHooks::hideLoadingOverlay = &LoadingPanel::Hide;
  // What the ads orchestrator, its garage buttons and the banner rules ask of the menus.
  AdsHooks::showLoadingOverlay = [] { LoadingPanel::Show(LoadingPanel::TypeLoading::Transparent); };
  AdsHooks::hideLoadingOverlay = &LoadingPanel::Hide;
  AdsHooks::openMenu = [](MenuType type) { MenuEvents::OpenMenuEvent(type); };
  modules.AddRunSetup([] {
    // Run setups can be called again for a later run. Removing the handler before adding it leaves
    // one subscription each time; with the addition alone, a second setup would make the banner
    // rules hear each opening twice.
    MenuEvents::OnOpenMenu -= &BannerOnMenuOpened;
    MenuEvents::OnOpenMenu += &BannerOnMenuOpened;
    // The closing handler follows the same pattern. Both handlers are plain functions, so their
    // addresses identify them for the removal; a lambda written anew at each place would have
    // nothing to match.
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
    root.AddComponent<TaskPanel>();
    TaskPanel::BuildResource(root);
  });
  // The task, deal and offer hooks pass PrizeItem lists, while the purchase controller's hook
  // passes Prize lists. PanelGetPrize::Show is called with either, so a change to it has to keep
  // both kinds of caller working.
  TaskHooks::showPrizes = [](const std::vector<PrizeItem>& prizes) { PanelGetPrize::Show(prizes); };
  GamesServicePanels::Register(modules);
  modules.AddReset(&TaskPanel::ResetForTests);
  // The chest screen, and the chests' and rents' way to the reveal screen.
  modules.AddPanel(MenuData::GetDefaultPath(MenuType::Chests), [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    root.AddComponent<PanelChests>();
    PanelChests::BuildResource(root);
  });
  DealHooks::showPrizes = [](const std::vector<PrizeItem>& prizes) { PanelGetPrize::Show(prizes); };
  modules.AddReset(&PanelGetPrize::ResetForTests);
  // The callbacks are taken by value so that they can be moved into the question panel, which
  // avoids copying whatever they capture. The two empty arguments between the text and the
  // callbacks keep the positions of Show's parameters, so the callbacks must stay after them.
  SocialHooks::askQuestion = [](const std::string& text, std::function<void()> onYes, std::function<void()> onNo,
                                float seconds) { QuestionPanel::Show(text, {}, {}, std::move(onYes), std::move(onNo), seconds); };
  SocialHooks::closeMenus = [] {
    // Open menus are closed before the switch to the garage, so the closing applies to the menus
    // that were open beforehand. Without a controller there is nothing to close, but the switch
    // still happens.
    if (platform::Ref<MenuController> menu = MenuController::Instance()) menu->CloseAll();
    MainScreenController::SwitchToGarage();
  };
  TrainingHudHooks::Install();
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&ChangeCameraNames::ResetForTests);
  // Each entry clears the static state of one class, which would otherwise carry over from one run
  // into the next. A class that gains static state needs an entry of its own, since nothing here
  // finds it by itself.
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
  // The arena statistics are cleared through the nested ArenaResults, which holds the results
  // apart from the panel.
  modules.AddReset(&FinishPanelArenaStats::ArenaResults::Clear);
  modules.AddReset(&CapturePointPanel::ResetForTests);
  modules.AddReset(&UIFollowTargetName::ResetForTests);
  modules.AddReset(&HamsterInvasionPanel::ResetForTests);
  modules.AddReset(&SelectMissionPanel::ResetForTests);
  modules.AddReset(&StoryModeFinish::ResetForTests);
  // Tooltips and value bars register their resources through a run setup, so the registration is
  // repeated for a run instead of being done once here.
  modules.AddRunSetup(&TooltipPanel::RegisterResource);
  modules.AddRunSetup(&ValueBar::RegisterResource);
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
  // Two pieces of shop state share one reset: the category event and the model switcher.
  modules.AddReset([] {
    ShopMenu::CategoryChanged.Reset();
    ModelSwitcher::ResetForTests();
  });
  modules.AddPanel(MenuData::GetDefaultPath(MenuType::PreviewObjectWindow), [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    root.AddComponent<PreviewObjectWindow>();
    PreviewObjectWindow::BuildResource(root);
  });
  // The craft menu of the garage's craft face.
  modules.AddPanel(MenuData::GetDefaultPath(MenuType::Craft), [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    // Only the widget panel is added before this call, unlike the panels that go through
    // AddMenuPanel. That helper would also add a component itself, so this one is registered by
    // hand and BuildResource receives the root without it.
    DidArere::CraftPanel::BuildResource(root);
  });
  // The buy panel of an in-match element, opened from its craft-menu slot.
  modules.AddPanel(MenuData::GetDefaultPath(MenuType::BuyBuildInGameModules), [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    // As with the craft menu, no BuyBuildInGameModules component is added here before the build,
    // so moving this registration to AddMenuPanel would change what the build function finds on
    // the root.
    BuyBuildInGameModules::BuildResource(root);
  });
  // The battle entry, the room list and creation, pause and leaving.
  AddMenuPanel<QuickBattlePanel>(modules, MenuType::QuickBattle, &QuickBattlePanel::BuildResource);
  // The template argument and the build function have to name the same panel. The compiler does
  // not check this, because each BuildResource used here fits the same function pointer type; a
  // mismatch would put one panel's component on another panel's widgets.
  AddMenuPanel<SelectMissionPanel>(modules, MenuType::SelectMissionAdventure, &SelectMissionPanel::BuildResource);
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
  AddMenuPanel<SocialServicePanel>(modules, MenuType::SocialServicesPanel, &SocialServicePanel::BuildResource);
  modules.AddReset(&UI::BattleMode::ModeSelectPanel::ResetForTests);
  modules.AddReset(&Scripts::UI::PopupWindowsController::ResetForTests);
  // The offers, VIP and the timed upgrades: their panels, and what they ask of the store, the
  // payment path, the ads and the menus.
  AddMenuPanel<PanelVipSubscribe>(modules, MenuType::VipSubscribe, &PanelVipSubscribe::BuildResource);
  AddMenuPanel<ModificationPanel>(modules, MenuType::Modification, &ModificationPanel::BuildResource);
  OfferHooks::purchase = [](const std::string& productId, std::function<void()> onSuccess) {
    // The purchase callback brings a string that the offers do not need, so it is dropped. The
    // inner lambda owns onSuccess, as the purchase may finish after this hook has returned. The
    // check matters because calling an empty std::function throws std::bad_function_call.
    PurchaseController::Purchase(productId, [onSuccess = std::move(onSuccess)](const std::string&) {
      if (onSuccess) onSuccess();
    });
  };
  OfferHooks::isInAppPurchased = [](const std::string& productId) {
    // Compares the product id with the name of each recorded purchase and stops at the first
    // match. An empty purchase list gives false. Capturing by reference is enough here, since the
    // search ends before the hook returns.
    return std::any_of(PurchaseController::Purchases.begin(), PurchaseController::Purchases.end(),
                       [&](const PurchaseController::PurchaseInfo& info) { return info.Name == productId; });
  };
  OfferHooks::vipStoreProducts = [] {
    std::vector<OfferHooks::StoreProduct> products;
    for (const auto& [id, item] : PurchaseCatalog::Items)
      if (item.reward_type == PrizeType::VIP_TIME && item.reward_count > 0)
        products.push_back({id, item.reward_count, PurchaseController::GetPriceLocalized(id)});
    // The list holds just the catalog entries that grant VIP time with a positive count, so an
    // entry with a count of 0 is left out. Prices are asked for on each call, so a later call can
    // pick up changed ones; the result is empty if nothing qualifies.
    return products;
  };
  OfferHooks::pay = [](const Price& price, CurrencyLogCategory category) { return ShopPurchaseManager::Buy(price, category); };
  OfferHooks::openMenu = [](MenuType type, std::vector<std::any> parameters) {
    // The parameters are moved into a shared MenuParams, and one is created even for an empty
    // list. The social hook for opening menus passes null instead, so code that receives menu
    // parameters has to handle both forms.
    MenuEvents::OpenMenuEvent(type, std::make_shared<MenuParams>(std::move(parameters)));
  };
  OfferHooks::globalMessage = [](const std::string& text, float seconds) { PropManager::SendGlobalMessage(text, seconds); };
  OfferHooks::tutorialFinished = [] { return Training::Tutorial::IsFinished(); };
  OfferHooks::offerBought = [](const std::string& productId) { FirebaseAnalyticsEventManager::EventBuyOffer(productId); };
  // The offers panel, its window resources (one per offer kind), the items-sale window, and what
  // the offer kinds ask of the store, the prize screen and the match counters.
  AddMenuPanel<PanelOffers>(modules, MenuType::OffersPanel, &PanelOffers::BuildResource);
  // These windows are registered as templates under their own paths, not under a menu type. No
  // widget panel or component is added for them here, so each build function starts from what the
  // template mechanism gives it.
  modules.AddTemplate(OfferBaseInAppWindow::InAppPath, &OfferBaseInAppWindow::BuildInApp);
  modules.AddTemplate(OfferBaseInAppWindow::TimedPath, &OfferBaseInAppWindow::BuildTimed);
  modules.AddTemplate(OfferBaseInAppWindow::HamsterPath, &OfferBaseInAppWindow::BuildHamster);
  modules.AddTemplate(OfferBaseInAppWindow::BlackmarketPath, &OfferBaseInAppWindow::BuildBlackmarket);
  modules.AddTemplate(OfferBaseInAppWindow::CrystalPath, &OfferBaseInAppWindow::BuildCrystal);
  modules.AddTemplate(ItemSalePanel::Path, &ItemSalePanel::BuildResource);
  modules.AddReset(&PanelOffers::ResetForTests);
  modules.AddReset(&OfferButton::ResetForTests);
  modules.AddReset(&UIItemSlotSelectable::ResetForTests);
  modules.AddReset(&GarageSuitOffer::ResetForTests);
  OfferHooks::purchaseHistory = [] {
    std::vector<OfferHooks::PurchaseRecord> history;
    // Copies the name and date of each purchase into the offers' own record type, in the order of
    // the purchase list. The caller owns the result, so later purchases do not change a history it
    // already holds.
    for (const PurchaseController::PurchaseInfo& info : PurchaseController::Purchases) history.push_back({info.Name, info.Date});
    return history;
  };
  OfferHooks::showPrizes = [](const std::vector<PrizeItem>& prizes) { PanelGetPrize::Show(prizes); };
  // The win counter's value is converted to the hook's int32_t explicitly, so a wider count would
  // be narrowed at this point.
  OfferHooks::sessionWins = [] { return static_cast<int32_t>(WinCounter::GameSessionWins()); };
  OfferHooks::aftermatchAdViewed = [] { return AfterMatchAdsController::Instance().IsAftermatchAdViewed; };
  // The player panels: the contact window of the pause table, the statistics, the ban notice.
  AddMenuPanel<BattleContactWindow>(modules, MenuType::BattleContact, &BattleContactWindow::BuildResource);
  AddMenuPanel<UserInfoPanel>(modules, MenuType::Stats, &UserInfoPanel::BuildResource);
  modules.AddReset(&UIBanController::ResetForTests);
  // The small garage panels.
  AddMenuPanel<PanelInfo>(modules, MenuType::InfoPanel, &PanelInfo::BuildResource);
  AddMenuPanel<CongratulationPanel>(modules, MenuType::Congratulation, &CongratulationPanel::BuildResource);
  AddMenuPanel<PanelSuitOffer>(modules, MenuType::OfferSuit, &PanelSuitOffer::BuildResource);
  AddMenuPanel<Panel_PromoCode>(modules, MenuType::PromoCode, &Panel_PromoCode::BuildResource);
  // The booster's menu (the garage widget opens it).
  AddMenuPanel<QuelBaffPanel>(modules, MenuType::BoosterOfVorpity, &QuelBaffPanel::BuildResource);
  // The friends panel with its news tab, the news popup and the garage's friend badges.
  AddMenuPanel<FriendsPanel>(modules, MenuType::Friends, &FriendsPanel::BuildResource);
  AddMenuPanel<PanelNews>(modules, MenuType::NewsPanel, &PanelNews::BuildResource);
  // The chat window with its rules and ban warning panels.
  AddMenuPanel<ChatMenuPanel>(modules, MenuType::Chat, &ChatMenuPanel::BuildResource);
  AddMenuPanel<BanChatAttentionPanel>(modules, MenuType::BanChatAttention, &BanChatAttentionPanel::BuildResource);
  AddMenuPanel<ChatRulePanel>(modules, MenuType::ChatRule, &ChatRulePanel::BuildResource);
  AddMenuPanel<StickerPanelUI>(modules, MenuType::StickerPanel, &StickerPanelUI::BuildResource);
  SocialHooks::openMenu = [](MenuType type) { MenuEvents::OpenMenuEvent(type, nullptr); };
  SocialHooks::tutorialFinished = &Training::Tutorial::IsFinished;
  SocialHooks::tryShowNews = &PanelNews::TryShow;
  SocialHooks::newsCountChanged = [] {
    // The main screen may not exist when the news count changes; the notice is then dropped, with
    // nothing queued for later.
    if (MainScreenController* screen = MainScreenController::Instance()) screen->UpdateNewsNotifications();
  };
  // The lambda reads the mode flag when asked. Storing its value at registration would freeze the
  // answer for matches that start afterwards.
  SocialHooks::isTeamMode = [] { return ModeController::isTeamMode; };
  SocialHooks::isDeathMatch = [] { return ModeController::isDeathMode; };
  modules.AddReset(&FriendsPanel::ResetForTests);
  modules.AddReset(&PanelNews::ResetForTests);
  modules.AddReset(&NewInviteIndicator::ResetForTests);
  // The shop details' try button: a watched ad rents the gun or armor for a while.
  ShopDetails::IsTestAvailable = [](const std::string& key, bool armor) {
    const bool open = armor ? TestItemsByCategory::IsArmorTestAvailable() : TestItemsByCategory::IsGunTestAvailable();
    // Both conditions must hold: the category's test is available and this key has no rent yet.
    // For example, a gun that is already rented gives false even while gun tests are open, and
    // another gun without a rent gives true.
    return open && !UserItemSale::GetRent(key);
  };
  ShopDetails::StartTest = [](const std::string& key, bool armor, std::function<void()> done) {
    // The flag must mean the same as in the availability check, or a test could start in the
    // category that was not asked about. `done` is moved in one branch only, so it reaches exactly
    // one of the two tests.
    if (armor) TestItemsByCategory::TestArmor(key, std::move(done));
    else TestItemsByCategory::TestGun(key, std::move(done));
  };
}

}  // namespace UiModule
