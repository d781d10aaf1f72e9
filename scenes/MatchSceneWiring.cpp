/*
 * Builds the objects of a battle scene under three parents (the UI root, the HUD and the match's
 * own object) and joins them through component fields and callbacks. The callbacks that use the
 * respawn panel hold a platform::Ref and look it up on each call, so they do nothing once it is
 * gone. The mode flags and the HUD's InterfaceController are read once, while wiring, so both must
 * be in place before these functions run.
 */
#include "scenes/MatchSceneWiring.h"

#include <utility>

#include "match/BattleController.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "rooms/DisconnectAFKController.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/SceneObjectPlacer.h"
#include "rooms/TeamController.h"
#include "rooms/WaitDisconnect.h"
#include "scenes/SceneObjects.h"
#include "server/content.h"
#include "ui/InterfaceController.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"
#include "ui/PauseController.h"
#include "ui/OverviewCamera.h"
#include "ui/hud/HudTween.h"
#include "ui/hud/InterfaceEffectAngles.h"
#include "ui/RespawnEquipInfoPanel.h"
#include "ui/RespawnPanel.h"

namespace MatchSceneWiring {
namespace {

using GameScenes::CreateChild;

// Measured from the holder under the battle object, so the height in the world also depends on
// where that object stands.
constexpr float kOverviewHeight = 80.0f;

platform::UILabel* Label(platform::GameObject& parent, const char* name) {
  return CreateChild(&parent, name)->AddComponent<platform::UILabel>();
}

// A picture with its placeholder, shown while there is no picture.
platform::UITexture* Picture(platform::GameObject& parent, const char* name) {
  platform::GameObject* object = CreateChild(&parent, name);
  CreateChild(object, "Placeholder")->AddComponent<platform::UISprite>();
  return object->AddComponent<platform::UITexture>();
}

// The card is filled while inactive and returned still hidden; AddRespawnPanel stores it in the
// panel.
RespawnEquipInfoPanel* AddEquipCard(platform::GameObject& panel) {
  platform::GameObject* object = CreateChild(&panel, "EquipInfo");
  object->SetActive(false);  // shown once it has a killer's weapon to show
  auto* card = object->AddComponent<RespawnEquipInfoPanel>();
  card->_textGunLabel = Label(*object, "Label_Gun");
  card->_upgradeLevelText = Label(*object, "Label_Level");
  card->_bigGunTextures = Picture(*object, "Texture_Gun");
  // The armor label and four pictures hang under one object, so switching ArmorBlock off hides
  // them together and leaves the gun part as it is.
  platform::GameObject* armor = CreateChild(object, "ArmorBlock");
  card->ArmorBlock = armor;
  card->_textArmorLabel = Label(*armor, "Label_Armor");
  card->_headTextures = Picture(*armor, "Texture_Head");
  card->_bodyTextures = Picture(*armor, "Texture_Body");
  card->_armTextures = Picture(*armor, "Texture_Arms");
  card->_legTextures = Picture(*armor, "Texture_Legs");
  return card;
}

// High over the middle of the map, looking down; off until the match completes.
void AddOverviewCamera(platform::GameObject& battle) {
  platform::GameObject* holder = CreateChild(&battle, "OverviewCamera");
  platform::GameObject* view = CreateChild(holder, "Camera");
  // Offset and tilt belong to the child, which leaves the holder with the OverviewCamera component
  // unrotated. A pitch of 90 degrees points the view straight down.
  view->GetTransform().SetLocalPosition({0.0f, kOverviewHeight, 0.0f});
  view->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  holder->AddComponent<OverviewCamera>()->_overviewCamera = view->AddComponent<platform::Camera>();
}

}  // namespace

// Returns the panel inactive but fully wired. ShowKillerEquip is shared by the whole class, so a
// later call redirects it to the newest panel.
RespawnPanel* AddRespawnPanel(platform::GameObject& uiRoot) {
  platform::GameObject* object = CreateChild(&uiRoot, RespawnPanel::PanelName);
  object->SetActive(false);  // opened by the match on the own death
  auto* panel = object->AddComponent<RespawnPanel>();
  panel->_timer = Label(*object, "Label_Timer");
  panel->_nickName = Label(*object, "Label_Killer");
  Label(panel->_nickName->GetGameObject(), "Label_VipLevel");  // shown for VIP killers
  panel->_panelEquip = AddEquipCard(*object);
  // Ids are compared as text: actor 7 is looked up as "7". The result is a copy of the list entry,
  // or nullopt when no player has that id, so callers must handle an absent killer.
  panel->findPlayer = [](int actor) -> std::optional<VirtualPlayer> {
    const std::string id = std::to_string(actor);
    for (const auto& player : BattleController::GetPlayerList(false))
      if (player->Id == id) return *player;
    return std::nullopt;
  };
  // The death camera shows the killer's card on this screen.
  PlayerManager_2::ShowKillerEquip = [alive = platform::Ref<RespawnPanel>(panel)](platform::Transform* killer) {
    // The hook is not owned by the panel and can be called after the panel is destroyed; the Ref
    // then yields null and the call is ignored.
    if (RespawnPanel* live = alive.Get()) live->SetUpKillerEquip(killer);
  };
  // The respawn button: its press respawns once the countdown has enabled it.
  platform::GameObject* respawn = CreateChild(object, RespawnPanel::RespawnButton);
  auto* button = respawn->AddComponent<platform::UIButton>();
  button->onClick.push_back([alive = platform::Ref<RespawnPanel>(panel)] {
    // ButtonActive is asked again at the moment of the press, so a click that arrives while the
    // panel does not allow a respawn is dropped.
    if (RespawnPanel* live = alive.Get(); live && live->ButtonActive()) live->ForceRespawn();
  });
  panel->_forceRespawn = button;
  // Starts disabled; the panel reaches it through _forceRespawn to change that.
  button->SetEnabled(false);
  platform::GameObject* next = CreateChild(object, "Button_NextPlayer");
  next->AddComponent<platform::UIButton>()->onClick.push_back([alive = platform::Ref<RespawnPanel>(panel)] {
    if (RespawnPanel* live = alive.Get()) live->OnNextPlayerClick();
  });
  return panel;
}

// The group is looked up by name at the time of the call, so the map must already be loaded. A map
// without the group gets no placer.
void AddMapPickups() {
  if (platform::GameObject* points = platform::GameObject::Find(content::MapPoints::BonusPoint))
    points->AddComponent<SceneObjectPlacer>();
}

// Builds two invisible sprites, each with a tween that targets it, and hands them to one effects
// component, which is then published through the HUD's InterfaceController.
void AddHitFeedback(platform::GameObject& hud) {
  platform::GameObject* holder = CreateChild(&hud, "EdgeEffects");
  holder->SetActive(false);  // wakes with its parts set
  auto* effects = holder->AddComponent<InterfaceEffectAngles>();
  auto fading = [&](const char* name) {
    platform::GameObject* object = CreateChild(holder, name);
    auto* sprite = object->AddComponent<platform::UISprite>();
    // Fully transparent at the start, so neither sprite shows until something raises its alpha.
    sprite->SetAlpha(0.0f);
    auto* tween = object->AddComponent<HudTween>();
    tween->target = sprite;
    return std::pair{sprite, tween};
  };
  const auto [edges, flash] = fading("Angles");
  effects->_angles = {platform::Ref<platform::UISprite>(edges)};
  effects->_tweenerAngles = flash;
  // Only the tween is kept here, since the sprite can still be reached through its target.
  effects->_tweenerDirectedAngles = fading("DirectedAngle").second;
  // Must follow the assignments above; activating earlier would wake the component with its fields
  // unset.
  holder->SetActive(true);
  // Without an InterfaceController the effects still exist, but nothing is linked to them here.
  if (auto* root = hud.GetComponent<InterfaceController>()) root->Angles.effects = effects;
}

void AddRespawnAndDropHandlers(platform::GameObject& uiRoot, BattleController& match) {
  // In battle royale _respawnPanel is left untouched, so code using it must cope with no panel
  // from here.
  if (!ModeController::IsBattleRoyale()) match._respawnPanel = AddRespawnPanel(uiRoot);
  platform::GameObject& battle = match.GetGameObject();
  // The target list lives as long as the match scene.
  CreateChild(&battle, "TeamController")->AddComponent<TeamController>();
  AddOverviewCamera(battle);
  // An offline match stops here, with its target list, overview camera and any respawn panel
  // already made.
  if (!ModeController::isOnline) return;
  // The drop handler of the mode, chosen when the scene starts, and the garage return after
  // the pause watchdog has disconnected.
  CreateChild(&battle, "DisconnectAFK")->AddComponent<DisconnectAFKController>();
  CreateChild(&battle, "WaitDisconnect")->AddComponent<WaitDisconnect>();
}

// The menu and pause controllers are created in every case; only the button hookup depends on the
// HUD.
void AddPauseAndMenus(platform::GameObject& uiRoot, BattleController& match, platform::GameObject& hud) {
  platform::GameObject* menu = CreateChild(&uiRoot, "MenuController");
  platform::GameObject* container = CreateChild(menu, MenuController::ContainerName);
  menu->AddComponent<MenuController>()->Container = platform::Ref<platform::GameObject>(container);
  CreateChild(&match.GetGameObject(), "PauseController")->AddComponent<PauseController>();
  auto* interface = hud.GetComponent<InterfaceController>();
  // PauseButton is read once, so it must be assigned before this call. If the controller, the
  // object or its UIButton is absent, the chain ends in null and no handler is added.
  platform::GameObject* pause = interface ? interface->PauseButton.Get() : nullptr;
  if (auto* button = pause ? pause->GetComponent<platform::UIButton>() : nullptr) {
    // Captures nothing, so it depends on no object's lifetime, and each press gets its own
    // MenuParams.
    button->onClick.push_back([] { MenuEvents::OpenMenuEvent(MenuType::Pause, std::make_shared<MenuParams>()); });
  }
}

}  // namespace MatchSceneWiring
