#include "scenes/BattleScene.h"

#include "bots/BotPanel.h"
#include "combat/damage/HitLabelSpawner.h"
#include "combat/DeadController.h"
#include "combat/Weapon.h"
#include "combat/projectiles/Grenade.h"
#include "combat/projectiles/Whizzbang.h"
#include "combat/weapons/AutofireController.h"
#include "combat/weapons/IconChangerFireButton.h"
#include "combat/weapons/WeaponResources.h"
#include "core/ObjectPool.h"
#include "match/BattleController.h"
#include "match/modes/KillingInfo.h"
#include "match/battleroyale/BattleRoyaleSceneSetup.h"
#include "match/battleroyale/FlightObjects.h"
#include "platform/object/ChildObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITable.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UIRoot.h"
#include "rooms/AutoAimGetter.h"
#include "rooms/AutoAimProxy.h"
#include "rooms/CameraController.h"
#include "rooms/CrossPlatformInput.h"
#include "rooms/DesktopInput.h"
#include "rooms/MobileMoveController.h"
#include "rooms/ModeController.h"
#include "rooms/NetworkController.h"
#include "scenes/MatchSceneWiring.h"
#include "social/AppChatController.h"
#include "server/userdata/Maps.h"
#include "ui/ChangeCameraNames.h"
#include "ui/ConsumableButtonController.h"
#include "ui/EmotionController.h"
#include "ui/InterfaceController.h"
#include "ui/Inventory.h"
#include "ui/MinimapController.h"
#include "ui/MinimapPoint.h"
#include "ui/InventorySlot.h"
#include "ui/InventorySlotForBuild.h"
#include "match/build/BuildInGameController.h"
#include "platform/ui/UIButton.h"
#include "ui/hud/BattleHudLayout.h"
#include "ui/hud/InterfaceAmmo.h"

namespace {
// How long a pooled shot effect stays before it returns to the pool, seconds.
constexpr double kEffectSeconds = 3.0;

// The kill banners: one hidden banner per kind of kill, the multikill's with its text, and
// the experience label.
void AddKillBanners(platform::GameObject& hud) {
  platform::GameObject* holder = platform::CreateChild(hud, "KillingInfo");
  auto* info = holder->AddComponent<KillingInfo>();
  auto banner = [&](const char* name) {
    platform::GameObject* object = platform::CreateChild(*holder, name);
    object->SetActive(false);
    return platform::Ref<platform::GameObject>(object);
  };
  info->_killOne = banner("KillOne");
  info->_doubleKill = banner("DoubleKill");
  info->_tripleKill = banner("TripleKill");
  info->_destroyer = banner("Destroyer");
  info->_multiKill = banner("MultiKill");
  info->_explosionKill = banner("ExplosionKill");
  info->_headShot = banner("HeadShot");
  info->_butcher = banner("Butcher");
  platform::CreateChild(*info->_multiKill.Get(), "Text")->AddComponent<platform::UILabel>();
  info->_labelEXP = platform::CreateChild(*holder, "LabelExp")->AddComponent<platform::UILabel>();
  KillingInfo::LoadExpForRanges();
}

// The slot bar: five weapon slots and five build slots, one group shown at a time.
void AddSlotBar(platform::GameObject& hud) {
  platform::GameObject* barObject = platform::CreateChild(hud, "Inventory");
  barObject->SetActive(false);  // the bar wakes with its groups set
  auto* bar = barObject->AddComponent<Inventory>();
  bar->slotsGuns = platform::CreateChild(*barObject, "SlotsGuns");
  bar->slotsBuild = platform::CreateChild(*barObject, "SlotsBuild");
  for (int i = 0; i < Inventory::SlotCount; ++i) {
    for (const bool build : {false, true}) {
      platform::GameObject* slotObject = platform::CreateChild(build ? *bar->slotsBuild : *bar->slotsGuns, "Slot");
      InventorySlot* slot = build ? slotObject->AddComponent<InventorySlotForBuild>() : slotObject->AddComponent<InventorySlot>();
      slot->_index = i;
      slot->_itemTexture = platform::CreateChild(*slotObject, "Icon")->AddComponent<platform::UITexture>();
      slot->_selector = platform::CreateChild(*slotObject, "Selector");
      // A build slot is tapped; the weapon slots follow the number keys.
      if (build) {
        platform::Ref<InventorySlot> tapped(slot);
        slotObject->AddComponent<platform::UIButton>()->onClick.push_back([tapped] {
          if (tapped) tapped->OnClickItem();
        });
      }
    }
  }
  bar->slotsBuild->SetActive(false);
  // Where blocks can be built, the button between the weapons and the build slots.
  if (ModeController::IsBattleRoyale() || ModeController::IsCustomCraftedMapMode()) {
    platform::Ref<Inventory> modes(bar);
    platform::CreateChild(*barObject, "ButtonBuild")->AddComponent<platform::UIButton>()->onClick.push_back([modes] {
      if (modes) modes->SwichBuildMode();
    });
  }
  barObject->SetActive(true);
}

// The minimap: its picture with the own marker, the template of other players' markers and
// of the storm circles; it reads its map from the game data when it starts.
void AddMinimap(platform::GameObject& hud) {
  platform::GameObject* holder = platform::CreateChild(hud, "Minimap");
  holder->SetActive(false);  // it starts with its parts set
  auto* minimap = holder->AddComponent<MinimapController>();
  minimap->panel = holder->AddComponent<platform::UISprite>();
  minimap->mapPoint = &platform::CreateChild(*holder, "MapPoint")->GetTransform();
  minimap->mapTexture =
      platform::CreateChild(minimap->mapPoint->GetGameObject(), "Map")->AddComponent<platform::UITexture>();
  minimap->myPlayerPoint = &platform::CreateChild(*holder, "MyPoint")->GetTransform();
  platform::GameObject* point = platform::CreateChild(*holder, "PlayerPoint");
  point->SetActive(false);
  auto* marker = point->AddComponent<MinimapPoint>();
  marker->mySprite = platform::CreateChild(*point, "Sprite")->AddComponent<platform::UISprite>();
  platform::CreateChild(marker->mySprite->GetGameObject(), "Inner")->AddComponent<platform::UISprite>();
  minimap->playerPoint = point;
  platform::GameObject* circle = platform::CreateChild(*holder, "StormCircle");
  circle->SetActive(false);
  circle->AddComponent<platform::UITexture>();
  minimap->stormCircleSample = circle;
  minimap->directionMoveLookAt = &platform::CreateChild(*holder, "DirectionLookAt")->GetTransform();
  minimap->directionMove =
      platform::CreateChild(minimap->directionMoveLookAt->GetGameObject(), "Direction")->AddComponent<platform::UISprite>();
  holder->SetActive(true);
}

// The container of the other players' overhead name tags, and the tag they are made from.
void AddNameTags(platform::GameObject& hud) {
  ChangeCameraNames::RegisterNameResource();
  platform::CreateChild(hud, ChangeCameraNames::ContainerName)->AddComponent<ChangeCameraNames>();
}

// The emotion list, closed: a slot per owned emotion is made from the template when it
// starts, and the buy slot leads to the shop.
void AddEmotionList(platform::GameObject& hud) {
  platform::GameObject* holder = platform::CreateChild(hud, "Emotions");
  holder->SetActive(false);  // it starts with its parts set
  auto* emotions = holder->AddComponent<EmotionController>();
  emotions->list = platform::CreateChild(*holder, "List");
  emotions->grid = platform::CreateChild(*emotions->list, "Grid");
  emotions->grid->AddComponent<platform::UITable>()->columns = 4;
  platform::GameObject* slot = platform::CreateChild(*holder, "Slot");
  slot->SetActive(false);
  slot->AddComponent<platform::UIButton>();
  platform::CreateChild(*slot, EmotionController::IconChild)->AddComponent<platform::UITexture>();
  emotions->slot = slot;
  platform::GameObject* buy = platform::CreateChild(*emotions->list, "BuySlot");
  buy->AddComponent<platform::UIButton>()->onClick.push_back([alive = platform::Ref<EmotionController>(emotions)] {
    if (EmotionController* live = alive.Get()) live->BuyEmotion();
  });
  emotions->buySlot = buy;
  holder->SetActive(true);
}

void AddConsumableButton(platform::GameObject& hud, const char* name, ConsumableType type) {
  platform::GameObject* holder = platform::CreateChild(hud, name);
  holder->SetActive(false);  // the button wakes with its layout set
  platform::GameObject* container = platform::CreateChild(*holder, "Container");
  auto* press = container->AddComponent<platform::UIButton>();
  auto* button = holder->AddComponent<ConsumableButtonController>();
  // A tap is a press and a release.
  press->onClick.push_back([alive = platform::Ref<ConsumableButtonController>(button)] {
    if (ConsumableButtonController* live = alive.Get()) {
      live->OnButtonDown();
      if (ConsumableButtonController* still = alive.Get()) still->OnButtonUp();
    }
  });
  button->container = container;
  button->consType = type;
  button->countLabel = platform::CreateChild(*container, "Count")->AddComponent<platform::UILabel>();
  button->waitIndicator = platform::CreateChild(*container, "Wait")->AddComponent<platform::UISprite>();
  button->ItemTexture = platform::CreateChild(*container, "Icon")->AddComponent<platform::UITexture>();
  holder->SetActive(true);
}
}  // namespace

void BattleScene::Install() {
  platform::SceneManager::SceneLoaded().Add([](platform::Scene scene, platform::LoadSceneMode) {
    if (!ModeController::IsInBattle || !DataTransfer::Maps::MapExistInGDE(scene.Name())) return;
    AddMatchObjects();
  });
}

platform::GameObject* BattleScene::AddOwnPlayerInput(platform::UIRoot& uiRoot, platform::Transform* parent) {
  platform::GameObject* controls = platform::GameObject::Create("Controls");
  controls->SetActive(false);
  if (parent) controls->GetTransform().SetParent(parent, false);
  auto* input = controls->AddComponent<CrossPlatformInput>();
  platform::GameObject* desktop = platform::GameObject::Create("DesktopInput");
  desktop->GetTransform().SetParent(&controls->GetTransform(), false);
  input->_desktopInput = desktop->AddComponent<DesktopInput>();
  platform::GameObject* mobile = platform::GameObject::Create("MobileInput");
  mobile->GetTransform().SetParent(&controls->GetTransform(), false);
  auto* touch = mobile->AddComponent<MobileMoveController>();
  touch->root = &uiRoot;
  input->_mobileInput = touch;
  controls->SetActive(true);
  return controls;
}

void BattleScene::AddMatchObjects() {
  // The battle's UI root: the touch controls lay out in its design height and the floating
  // hit numbers are placed under it.
  platform::GameObject* uiRootObject = platform::GameObject::Find(HitLabelSpawner::UiRootName);
  if (!uiRootObject) uiRootObject = platform::GameObject::Create(HitLabelSpawner::UiRootName);
  platform::UIRoot* uiRoot = uiRootObject->GetComponent<platform::UIRoot>();
  if (!uiRoot) uiRoot = uiRootObject->AddComponent<platform::UIRoot>();

  AddOwnPlayerInput(*uiRoot);

  // The look camera sits beside the controller under this parent; the controller hands it
  // the own avatar once that is created.
  platform::GameObject* battle = platform::GameObject::Create("Battle");
  platform::GameObject* look = platform::GameObject::Create("CameraController");
  look->GetTransform().SetParent(&battle->GetTransform(), false);
  // The look turns the aim proxy; the own avatar's parts take its yaw and pitch from it
  // (the avatar the yaw, its camera rig the pitch), so nothing turns twice.
  platform::GameObject* proxy = platform::GameObject::Create(AutoAimGetter::ProxyName);
  proxy->AddComponent<AutoAimProxy>();
  look->AddComponent<CameraController>()->transformToRotate = &proxy->GetTransform();
  auto* autofire = battle->AddComponent<AutofireController>();
  autofire->mask = Weapon::GetDefaultLayerMask();
  if (ModeController::IsBattleRoyale()) BattleRoyale::AddBattleRoyaleObjects();
  if (ModeController::IsBattleRoyale() || ModeController::IsCustomCraftedMapMode())
    platform::GameObject::Create("BuildInGameController")->AddComponent<BuildInGameController>();
  platform::GameObject* network = platform::GameObject::Create("NetworkController");
  network->GetTransform().SetParent(&battle->GetTransform(), false);
  network->AddComponent<NetworkController>();
  // The offline modes' bot registry, which reads the map's bot points.
  if (!ModeController::isOnline && BotPanel::HostsBots(ModeController::Mode()))
    platform::GameObject::Create("BotPanel")->AddComponent<BotPanel>();
  // The match entry: the mode's controller, its rules and its end. So far only the capture
  // point's match runs its controller in the battle scene.

  // The pool the weapons take their tracers, decals and particles from; its templates are
  // set before it wakes.
  platform::GameObject* poolObject = platform::GameObject::Create("ObjectPool");
  poolObject->SetActive(false);
  auto* pool = poolObject->AddComponent<ObjectPool>();
  auto addPooled = [&](const char* effect, double seconds) {
    auto poolable = std::make_shared<ObjectPool::PoolableTemplate>();
    poolable->templateName = effect;
    poolable->timeToLive = seconds;
    pool->PoolableTemplates.push_back(std::move(poolable));
  };
  for (const char* effect : WeaponResources::PooledEffects) addPooled(effect, kEffectSeconds);
  // The angel that rises from a dead character.
  addPooled(DeadController::AngelCat, DeadController::AngelSeconds);
  // The smoke of a battle-royale flier opening and closing.
  if (ModeController::IsBattleRoyale()) addPooled(BattleRoyale::Parashute::MAGIC_PUFF, BattleRoyale::Parashute::PUFF_SECONDS);
  // A grenade's blast, which goes back after its effect.
  addPooled(Grenade::DefaultExplosionPath, kEffectSeconds);
  // Whatever a weapon launches (the royale's rocket launcher as much as a grenade) and the
  // story level's bombs: each projectile goes back by itself when it is done.
  for (const std::string& projectile : Whizzbang::RegisteredTemplates()) addPooled(projectile.c_str(), 0.0);
  poolObject->SetActive(true);

  // The battle HUD: its root and the ammunition counter with its label.
  platform::GameObject* hud = platform::GameObject::Create(InterfaceController::HudName);
  hud->AddComponent<InterfaceController>();
  platform::GameObject* ammoPad = platform::GameObject::Create("Pad_Ammo");
  ammoPad->GetTransform().SetParent(&hud->GetTransform(), false);
  platform::GameObject* ammoLabel = platform::GameObject::Create("Label_Ammo");
  ammoLabel->GetTransform().SetParent(&ammoPad->GetTransform(), false);
  auto* ammo = hud->AddComponent<InterfaceAmmo>();
  ammo->_pad_ammo = ammoPad;
  ammo->_label_ammo = ammoLabel->AddComponent<platform::UILabel>();
  ammo->SetActive(false);
  // The floating hit numbers, placed under the battle's UI root.
  hud->AddComponent<HitLabelSpawner>();
  AddSlotBar(*hud);
  AddKillBanners(*hud);
  AddMinimap(*hud);
  AddNameTags(*hud);
  AddEmotionList(*hud);
  AddConsumableButton(*hud, "Button_Grenade", ConsumableType::Grenades);
  AddConsumableButton(*hud, "Button_Health", ConsumableType::Health);
  platform::GameObject* fireButton = platform::GameObject::Create("Button_Fire");
  fireButton->GetTransform().SetParent(&hud->GetTransform(), false);
  auto* fireIcons = fireButton->AddComponent<IconChangerFireButton>();
  for (const auto& [name, type] : {std::pair{"Icon_Bullet", IconChangerFireButton::TypeFireIcon::Bullet},
                                   std::pair{"Icon_Melee", IconChangerFireButton::TypeFireIcon::Melee},
                                   std::pair{"Icon_Build", IconChangerFireButton::TypeFireIcon::Build}}) {
    platform::GameObject* icon = platform::GameObject::Create(name);
    icon->GetTransform().SetParent(&fireButton->GetTransform(), false);
    fireIcons->_fireIcons.push_back({type, icon});
  }

  // The HUD under the UI root, each piece with its widgets and its place on the screen.
  BattleHudLayout::Apply(*hud, *uiRootObject);
  // The in-match chat: its input, log and the room's chat view.
  AppChatController::Build(*hud);

  // The match of the mode: its controller, clock and completion into the finish scene. It
  // starts on the next frame, once the scene's objects are all there.
  platform::GameObject* match = platform::GameObject::Create("BattleController");
  match->GetTransform().SetParent(&battle->GetTransform(), false);
  auto* entry = match->AddComponent<BattleController>();
  entry->_interfaceContainer = &hud->GetTransform();
  MatchSceneWiring::AddHitFeedback(*hud);
  MatchSceneWiring::AddMapPickups();
  MatchSceneWiring::AddRespawnAndDropHandlers(*uiRootObject, *entry);
  MatchSceneWiring::AddPauseAndMenus(*uiRootObject, *entry, *hud);
}
