#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "ads/GarageAdsButtons.h"
#include "builder/CraftMainPanel.h"
#include "builder/CraftScreenWidgets.h"
#include "server/library/Settings.h"
#include "core/BackgroundSwitcher.h"
#include "match/ExpController.h"
#include "platform/ui/UISprite.h"
#include "platform/object/Object.h"
#include "rooms/DisconnectController.h"
#include "rooms/PhotonController.h"
#include "scenes/GameScenes.h"
#include "shop/BankPanel.h"
#include "shop/ShopCharacter.h"
#include "combat/ArmorSet.h"
#include "combat/ArmorWearer.h"
#include "server/userdata/UserCustomization.h"
#include "shop/ShopController.h"
#include "ui/MenuEvents.h"
#include "ui/SkinEditor.h"
#include "scenes/SceneObjects.h"
#include "server/PingController.h"
#include "social/ChatController.h"
#include "social/GroupUI.h"
#include "social/NewMessageNotification.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILocalize.h"
#include "ui/GlobalMessage.h"
#include "ui/MainScreenController.h"
#include "ui/InterfaceBehaviours.h"
#include "ui/MenuController.h"
#include "ui/menu/MenuButton.h"
#include "ui/garage/BoosterPanels.h"
#include "ui/garage/SmallSceneComponents.h"
#include "platform/ui/TweenScale.h"
#include "rewards/PromoDailyGifts.h"
#include "ui/SoftTaskChecker.h"
#include "ui/SocialServicePanel.h"
#include "ui/popup/LevelUpWindow.h"
#include "ui/NewInviteIndicator.h"
#include "ui/shop/ShopNotification.h"
#include "ui/popup/PopupWindowsController.h"
#include "ui/WidgetLayout.h"
#include "core/PropManager.h"
#include "rewards/OfferBannerActivator.h"
#include "rewards/OfferBaseInAppTimed.h"
#include "rewards/OfferKinds.h"
#include "ui/garage/GaragePanels.h"
#include "ui/offers/ItemSalePanel.h"
#include "ui/offers/OfferWindows.h"
#include "ui/offers/SuitOffer.h"
#include "platform/anim/Animation.h"
#include "platform/ui/UIButton.h"
#include "ui/vip/VipInfoWidget.h"

namespace GameScenes {
namespace {

// The seasonal dressings of the garage, one object each.
void CreateBackgrounds() {
  platform::GameObject* backgrounds = CreateChild(nullptr, "Backgrounds");
  auto* switcher = backgrounds->AddComponent<BackgroundSwitcher>();
  const std::pair<const char*, BackgroundType> kinds[] = {
      {"Default", BackgroundType::Default}, {"Winter", BackgroundType::Winter}, {"Halloween", BackgroundType::Halloween}};
  for (const auto& [name, type] : kinds) {
    Background background;
    background.backgroundType = type;
    background.activateObjects.emplace_back(CreateChild(backgrounds, name));
    background.ambientColor = {128, 128, 128, 255};
    switcher->_backgrounds.push_back(std::move(background));
  }
}

// The experience bar: the level number and the progress toward the next level.
void CreateExpBar(platform::GameObject* root) {
  platform::GameObject* bar = CreateChild(root, "ExpBar");
  auto* exp = bar->AddComponent<ExpController>();
  // Top left: the level, and the progress bar right of it.
  WidgetLayout::Anchor(*bar, platform::UIPivot::TopLeft, {20.0f, -20.0f});
  platform::UILabel* level = WidgetLayout::Style(CreateLabel(bar, "Level", ""), 26, glm::vec4(1.0f), platform::UIPivot::Left);
  WidgetLayout::Place(level->GetGameObject(), {0.0f, -18.0f});
  exp->levelLabel = platform::Ref<platform::UILabel>(level);
  platform::GameObject* progress = CreateChild(bar, "Progress");
  auto* fill = WidgetLayout::Sprite(*progress, 220, 14, {0.3f, 0.75f, 1.0f, 1.0f});
  fill->pivot = platform::UIPivot::Left;
  WidgetLayout::Place(*progress, {60.0f, -18.0f});
  exp->progressSprite = platform::Ref<platform::UISprite>(fill);
}

// The garage camera's mount: the craft face flies it to the craft view and back. The garage
// renders no world view of its own, so the mount carries no camera component.
BuildingCameraAnimation* CreateGarageCamera() {
  platform::GameObject* camera = CreateChild(nullptr, "GarageCamera");
  auto* fly = camera->AddComponent<BuildingCameraAnimation>();
  camera->GetTransform().SetLocalPosition(fly->startPosition);
  return fly;
}

// The player's server id with its copy button.
void CreatePlayerId(platform::GameObject* main) {
  platform::GameObject* host = CreateChild(main, "PlayerId");
  auto* copy = host->AddComponent<CopyIdController>();
  copy->_id = CreateLabel(host, "Id", "");
  copy->userId = [] {
    const auto id = DAL::Settings::UserId();
    return id ? id.Value() : int64_t{0};
  };
  CreateButton(host, "ButtonCopyId", "Copy ID", [self = platform::Ref<CopyIdController>(copy)] {
    if (self) self->CopyID();
  });
}

// The craft face: the module balance, the builder, the daily free modules.
void CreateCraftFace(platform::GameObject* build, platform::Ref<BuildingCameraAnimation> camera) {
  auto* craft = build->AddComponent<CraftMainPanel>();
  craft->_modulesCount = CreateLabel(build, "Modules", "0");
  platform::Ref<CraftMainPanel> face(craft);
  CreateButton(build, "ButtonBuilder", "Builder", [face] {
    if (face) face->OnBuilderClick();
  });
  craft->_adsButtonCollider = CreateButton(build, "ButtonFreeModules", "Free modules", [face] {
    if (face) face->OnAdsButton();
  });
  // The craft menu that lists the elements and sells them.
  CreateButton(build, "ButtonCraftMenu", "Craft menu", [] { MenuEvents::OpenMenuEvent(MenuType::Craft); });
  CreateButton(build, "ButtonClose", "Back", [face, camera] {
    if (!face) return;
    face->Close();
    const MainScreenController* screen = MainScreenController::Instance();
    if (camera && screen && screen->_state == MainScreenController::State::MAIN) camera->StartTask(camera->GoBack());
  });
}

// The ad buttons of the main screen: a rare chest for an ad, the ads roulette, the offer wall.
// The booster's countdown, shown only while a booster lasts and no menu is open; a tap opens
// the booster's menu.
void CreateBoosterWidget(platform::GameObject* main) {
  platform::GameObject* host = CreateChild(main, "BoosterWidget");
  platform::GameObject* button = CreateButton(host, "ButtonBooster", "Booster", nullptr);
  button->AddComponent<OpenMenuButton>()->_menuType = MenuType::BoosterOfVorpity;
  auto* widget = host->AddComponent<QuelBaffWidget>();
  widget->timer = platform::Ref<platform::UILabel>(CreateLabel(button, "Timer", ""));
  auto* hide = host->AddComponent<DeactivateWhenMenuOpen>();
  hide->isActiv = false;  // the widget switches it on while a booster lasts
  hide->forDeactivate = platform::Ref<platform::GameObject>(button);
  widget->deactivateWhen = platform::Ref<DeactivateWhenMenuOpen>(hide);
}

void CreateAdsButtons(platform::GameObject* main) {
  platform::GameObject* group = CreateChild(main, "AdsButtons");
  auto* buttons = group->AddComponent<GarageAdsButtons>();
  platform::Ref<GarageAdsButtons> self(buttons);
  buttons->garageChestButton = platform::Ref<platform::GameObject>(CreateButton(group, "ButtonAdsChest", "Free chest", [self] {
    if (self) self->OnButtonChestClick();
  }));
  buttons->adsRouletteButton = platform::Ref<platform::GameObject>(CreateButton(group, "ButtonAdsRoulette", "Roulette", [self] {
    if (self) self->OnRouletteClick();
  }));
  buttons->offerwallButton = platform::Ref<platform::GameObject>(CreateButton(group, "ButtonOfferwall", "Offers", [self] {
    if (self) self->OnOfferwallClick();
  }));
  buttons->CheckButtonActive();
}

// The window resource of an offer's kind in the offers panel.
std::string OfferWindowPath(const Offer& offer) {
  if (dynamic_cast<const OfferItemSale*>(&offer)) return ItemSalePanel::Path;
  if (dynamic_cast<const OfferCrystal*>(&offer)) return OfferBaseInAppWindow::CrystalPath;
  if (dynamic_cast<const OfferBlackmarket*>(&offer)) return OfferBaseInAppWindow::BlackmarketPath;
  if (dynamic_cast<const OfferHamster*>(&offer)) return OfferBaseInAppWindow::HamsterPath;
  if (dynamic_cast<const OfferBaseInAppTimed*>(&offer)) return OfferBaseInAppWindow::TimedPath;
  return OfferBaseInAppWindow::InAppPath;
}

// The offers of the garage: the button that carries the mini banner of the offer shown, one
// timed in-app offer for every kind the configuration gives hours for, the banner of the
// items sale, and the VIP status widget.
void CreateOffers(platform::GameObject* main) {
  // The offers button carries the mini banner and opens the offers panel.
  platform::GameObject* button = CreateChild(main, "OffersButton");
  button->AddComponent<platform::UIButton>()->onClick.push_back([] { MenuEvents::OpenMenuEvent(MenuType::OffersPanel); });
  platform::GameObject* offers = CreateChild(main, "Offers");
  for (int kind = 1; kind <= static_cast<int>(Offer::Type::Christmas); ++kind) {
    const auto type = static_cast<Offer::Type>(kind);
    const std::string name(Offer::TypeName(type));
    if (!PropManager::HasConfigurationString("Offer" + name + "Hours")) continue;
    platform::GameObject* object = CreateChild(offers, "Offer" + name);
    Offer* offer = OfferKinds::Add(*object, type);
    offer->pathToMini = "UI/OfferMini";
    offer->sortOrder = kind;
    offer->window = OfferWindowPath(*offer);
    auto* inApp = dynamic_cast<OfferBaseInApp*>(offer);
    if (!inApp) continue;
    inApp->inAppId = "offer_" + name;
    // The timed offers' garage banner: the time left while the player holds the offer.
    if (!dynamic_cast<OfferBaseInAppTimed*>(offer)) continue;
    platform::GameObject* bannerObject = CreateChild(object, "Banner");
    auto* banner = bannerObject->AddComponent<GarageOfferBanner>();
    banner->offerType = type;
    banner->labelSalePercent = CreateLabel(bannerObject, "SalePercent", "");
    banner->labelTimer = CreateLabel(bannerObject, "Timer", "");
    banner->itemTitles.emplace_back(CreateLabel(bannerObject, "Item_0", ""));
  }
  // The suit advert: every third garage visit of a run opens the suit offer.
  platform::GameObject* suits = CreateChild(main, "GarageSuitOffer");
  auto* suitOffer = suits->AddComponent<GarageSuitOffer>();
  suitOffer->suitsForOffer = PanelSuitOffer::GarageSuits;
  suitOffer->animationClip = suits->AddComponent<platform::Animation>();
  platform::GameObject* banner = CreateChild(main, "ItemsSaleBanner");
  banner->SetActive(false);
  main->AddComponent<OfferBannerActivator>()->offerBanner = platform::Ref<platform::GameObject>(banner);
  UI::Vip::VipInfoWidget::Build(*main);
}

// The main screen with its two groups; the build group shows only in the build screens.
void CreateMainScreen(platform::GameObject* root) {
  platform::GameObject* screenObject = CreateChild(root, "MainScreen");
  platform::GameObject* main = CreateChild(screenObject, "Main");
  platform::GameObject* build = CreateChild(screenObject, "Build");
  platform::Ref<BuildingCameraAnimation> camera(CreateGarageCamera());
  CreateButton(main, "ButtonCraft", "Craft", [camera] {
    OpenCraftPanel::Open();
    if (camera) camera->StartTask(camera->GoToHorse());
  })->AddComponent<OpenCraftPanel>();
  CreatePlayerId(main);
  // Shown only while the developer flag is set; a build without the developer tools has no
  // console scene to open.
  platform::GameObject* console = CreateButton(main, "ButtonDevConsole", "Console", [] {
    if (MainScreenController* screen = MainScreenController::Instance()) screen->OnDevConsole();
  });
  CreateAdsButtons(main);
  CreateBoosterWidget(main);
  CreateButton(main, "ButtonChests", "Chests", [] { MenuEvents::OpenMenuEvent(MenuType::Chests); });
  platform::GameObject* shop = CreateButton(main, "ButtonShop", "Shop", [] {
    MenuEvents::OpenMenuEvent(MenuType::Shop, std::make_shared<MenuParams>(std::vector<std::any>{
                                                  ShopController::Category::Guns, std::string("1")}));
  });
  // The shop's news: a new item anywhere in the shop, or a finished upgrade.
  CreateChild(shop, "Badge")->AddComponent<ShopNotification>()->Place = ShopNotification::Placement::MainButton;
  CreateButton(main, "ButtonBank", "Bank", [] { BankPanel::Open(BankPanel::Goods::Coins); });
  platform::GameObject* tasks = CreateButton(main, "ButtonTasks", "Tasks", [] { MenuEvents::OpenMenuEvent(MenuType::TaskPanel); });
  // The balloon over it bounces while a task reward is ready.
  platform::GameObject* balloon = CreateChild(tasks, "GetBonusBalloon");
  auto* checker = tasks->AddComponent<SoftTaskChecker>();
  checker->_getBonusBalloon = platform::Ref<platform::GameObject>(balloon);
  auto* bounce = balloon->AddComponent<platform::TweenScale>();
  bounce->to = glm::vec3(1.2f);
  checker->_getBonusBounce = platform::Ref<platform::UITweener>(bounce);
  // The friends panel (with the news tab), and its badges: received invites, unread private lines.
  platform::GameObject* friends = CreateButton(main, "ButtonFriends", "Friends", [] { MenuEvents::OpenMenuEvent(MenuType::Friends); });
  auto* badges = friends->AddComponent<NewInviteIndicator>();
  badges->newInvitesWidget = platform::Ref<platform::GameObject>(CreateChild(friends, "NewInvites"));
  badges->newInvitesCount = platform::Ref<platform::UILabel>(CreateLabel(badges->newInvitesWidget.Get(), "Count", "0"));
  badges->newMessagesWidget = platform::Ref<platform::GameObject>(CreateChild(friends, "NewMessages"));
  platform::GameObject* newsBadge = CreateChild(friends, "NewsBadge");
  CreateLabel(newsBadge, "Count", "0");
  newsBadge->SetActive(false);
  // Into a match: the mode choice, and the quick starts.
  CreateButton(main, "ButtonBattle", "Battle", [] { MenuEvents::OpenMenuEvent(MenuType::ModeSelect); });
  CreateButton(main, "ButtonQuickBattle", "Quick battle", [] { MenuEvents::OpenMenuEvent(MenuType::QuickBattle); });
  platform::GameObject* options = CreateChild(main, "ButtonOptions");
  CreateLabel(options, "Label", "Options");
  options->AddComponent<MenuButton>()->menuType = MenuType::Settings;
  CreateOffers(main);
  CreateButton(main, "ButtonStats", "Statistics", [] { MenuEvents::OpenMenuEvent(MenuType::Stats); });
  // The games-service sign-in prompt, while the player is not signed in.
  platform::GameObject* services = CreateButton(main, "ButtonGamesService", "Games service", [] { SocialServicePanelController::OpenMenu(); });
  main->AddComponent<SocialServicePanelController>()->_socialPanelButton = platform::Ref<platform::GameObject>(services);
  // The promo-code screen, with a mark that blinks now and then to draw the eye.
  platform::GameObject* promo = CreateButton(main, "ButtonPromoCode", "Promo code", nullptr);
  promo->AddComponent<OpenMenuButton>()->_menuType = MenuType::PromoCode;
  platform::GameObject* mark = CreateChild(promo, "NewMark");
  WidgetLayout::Sprite(*mark, 12, 12, {1.0f, 0.85f, 0.2f, 1.0f});
  mark->AddComponent<BlinkingSprite>();
  // The community page named by the configuration.
  platform::GameObject* follow = CreateButton(main, "ButtonFollowUs", "", nullptr);
  auto* caption = follow->GetComponentInChildren<platform::UILabel>(true)->GetGameObject().AddComponent<platform::UILocalize>();
  caption->key = "0967";
  caption->Localize();
  auto* link = follow->AddComponent<OpenUrl>();
  link->urlConfigKey = "CommunityUrl";
  follow->GetComponent<platform::UIButton>()->onClick = {[link = platform::Ref<OpenUrl>(link)] {
    if (link) link->DoOpenConfigUrl();
  }};
  CreateCraftFace(build, camera);
  build->SetActive(false);
  auto* screen = screenObject->AddComponent<MainScreenController>();
  screen->_main = {platform::Ref<platform::GameObject>(main)};
  screen->_building = {platform::Ref<platform::GameObject>(build)};
  screen->_buttonDevConsole = platform::Ref<platform::GameObject>(console);
  screen->_newsNotification = platform::Ref<platform::GameObject>(newsBadge);
}

// The party: three figure slots side by side, each with its label (name, debug state, remove
// button or star, the leader's wings); hidden while solo.
void CreatePartyView(platform::GameObject* root) {
  platform::GameObject* party = CreateChild(root, "Party");
  auto* view = party->AddComponent<GroupUI>();
  platform::Ref<GroupUI> handle(view);
  for (size_t i = 0; i < 3; ++i) {
    platform::GameObject* figure = CreateChild(party, "Figure" + std::to_string(i + 1));
    WidgetLayout::Place(*figure, {-220.0f + 220.0f * static_cast<float>(i), -120.0f});
    platform::GameObject* labelObject = CreateChild(figure, "Member");
    auto* label = labelObject->AddComponent<GroupMemberUI>();
    label->nameLabel = platform::Ref<platform::UILabel>(CreateLabel(labelObject, "Name", ""));
    label->stateLabel = platform::Ref<platform::UILabel>(CreateLabel(labelObject, "State", ""));
    label->removeButton = platform::Ref<platform::GameObject>(CreateButton(labelObject, "ButtonRemove", "X", [handle, i] {
      if (handle) handle->OnMemberClick(i);
    }));
    label->star = platform::Ref<platform::GameObject>(CreateChild(labelObject, "Star"));
    label->wings = platform::Ref<platform::GameObject>(CreateChild(figure, "Wings"));
    figure->SetActive(false);
    // The member's character (created under the hidden figure, so it wakes as a party dummy
    // that keeps the member's suit and skin) with its armour holder.
    platform::GameObject* model = CreateChild(figure, "Model");
    model->AddComponent<ShopCharacter>()->state = ShopCharacter::ShopCharacterState::GroupMember;
    model->AddComponent<ArmorWearer>();
    view->blocks.push_back({platform::Ref<platform::GameObject>(figure), platform::Ref<GroupMemberUI>(label), {}, {}});
  }
  view->dressFigure = [](GroupUI::PlayerBlock& block, const GroupMember* member) {
    platform::GameObject* figure = block.heroDummy.Get();
    auto* character = figure ? figure->GetComponentInChildren<ShopCharacter>(true) : nullptr;
    auto* armour = figure ? figure->GetComponentInChildren<ArmorWearer>(true) : nullptr;
    if (armour) armour->ClearArmor();
    if (!member || !character) return;
    character->SetUpSuit(member->suitId);
    if (armour) {
      // The suit's model was rebuilt: its armour mounts are found again (a suit without a
      // model of its own gets them at its root).
      armour->PrepareArmorTransforms();
      if (!armour->armor_head && character->Mesh()) {
        platform::GameObject* suit = character->Mesh()->GetTransform().Parent() ? &character->Mesh()->GetTransform().Parent()->GetGameObject() : character->Mesh();
        for (const char* mount : ArmorWearer::MountNames) CreateChild(suit, mount);
        armour->PrepareArmorTransforms();
      }
      armour->WearArmor(ArmorSet::FromJson(member->armorSet));
    }
    character->SetSkin(UserCustomization::GetUglyMaterialSkin(member->skin));
  };
}

}  // namespace

// The garage. Its menu stack runs the garage's automatic panels; the connectivity watch
// puts its window over the main panel while the connection is lost; the rest of the garage
// work (deadline actions, offers, booster, mode reset, battle statistics) follows the
// scene-loaded notification in the services that own it.
void BuildGaragePlayer(platform::Scene&) {
  CreateBackgrounds();
  // The player's character in its suit and skin, holding its weapon.
  CreateChild(CreateChild(nullptr, "Hero"), "Model")->AddComponent<GarageCharacter>();
  CreateSoundPlayer();
  platform::GameObject* root = CreateUIRoot("GarageUI");
  root->AddComponent<SetCanvasBounds>();
  // Objects a match left to destroy after a lost connection are forgotten in the garage.
  root->AddComponent<ClearToListDestroy>();
  // Opens the custom skin painter over the garage (the garage has no world camera to hide).
  root->AddComponent<SkinEditorLoader>()->uiRoot = platform::Ref<platform::GameObject>(root);
  platform::UILabel* title = WidgetLayout::Style(CreateLabel(root, "Title", "Garage"), 36);
  WidgetLayout::Anchor(title->GetGameObject(), platform::UIPivot::Top, {0.0f, -24.0f});
  // The title steps aside while a menu is open.
  root->AddComponent<DeactivateWhenMenuOpen>()->forDeactivate = platform::Ref<platform::GameObject>(&title->GetGameObject());
  CreateExpBar(root);
  CreateChild(root, PingController::PANEL_NAME)->AddComponent<PingController>();
  CreateMainScreen(root);
  CreatePartyView(root);
  // The latest public chat line while the chat window is closed.
  WidgetLayout::Anchor(NewMessageNotification::Build(*root)->GetGameObject(), platform::UIPivot::BottomLeft, {16.0f, 96.0f});
  CreateToast(root);
  platform::GameObject* menu = CreateChild(root, "MenuController");
  platform::GameObject* container = CreateChild(menu, MenuController::ContainerName);
  auto* stack = menu->AddComponent<MenuController>();
  stack->Container = platform::Ref<platform::GameObject>(container);
  // Popup windows and queued methods, one at a time while no menu is open.
  platform::GameObject* popups = CreateChild(root, "PopupWindows");
  auto* queue = popups->AddComponent<Scripts::UI::PopupWindowsController>();
  queue->_menuController = platform::Ref<MenuController>(stack);
  queue->_windows = {platform::Ref<Scripts::UI::PopupWindowHandler>(popups->AddComponent<Scripts::UI::PopupMethodHandler>())};
  Scripts::UI::LevelUpWindowController::AddTo(*popups, *queue);
  // The daily gift: its check runs once per garage visit.
  CreateChild(root, "PromoDailyGifts")->AddComponent<PromoDailyGifts>();
  // The chat connection; it moves itself to the scene root and outlives the garage while a
  // party needs it.
  CreateChild(nullptr, "ChatController")->AddComponent<ChatController>();
  // Out of a match a paused program holds no room-service connection; matchmaking connects
  // again when it is asked for a room.
  CreateChild(nullptr, "DisconnectController")->AddComponent<DisconnectController>();
  // Matchmaking, which the battle-entry panels call; it lives on across the scene loads it
  // starts (the match scene, back to the garage).
  if (!PhotonController::Instance()) {
    platform::GameObject* matchmaking = CreateChild(nullptr, "PhotonController");
    platform::Object::DontDestroyOnLoad(matchmaking);
    matchmaking->AddComponent<PhotonController>();
  }
}

}  // namespace GameScenes
