// The story level (map "Mission1"): its controller and the actors of the map's missions and
// boss fight, the drone template the boss creates, the mission HUD and the finish screen the
// story match controller creates, and what the level asks of rooms, shop and ui.
#include <string>

#include "bots/story/HamsterInvasionController.h"
#include "bots/story/StoryActors.h"
#include "bots/story/StoryHooks.h"
#include "bots/story/CinematicEyes.h"
#include "combat/projectiles/HamsterController.h"
#include "combat/projectiles/ParaHamster.h"
#include "combat/projectiles/ProjectileModels.h"
#include "core/GlobalVariables.h"
#include "match/BattleController.h"
#include "match/HamsterInvasionBattleController.h"
#include "platform/log/Log.h"
#include "platform/maps/MapProperties.h"
#include "platform/object/GameObject.h"
#include "platform/object/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resource/Resources.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "rooms/CameraController.h"
#include "rooms/CrossPlatformInput.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/SpecialDamageGetter.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "shop/UserPower.h"
#include "ui/InterfaceController.h"
#include "ui/Inventory.h"
#include "ui/WidgetLayout.h"
#include "ui/story/HamsterInvasionPanel.h"
#include "ui/story/StoryModeFinish.h"

namespace GameScenes {
namespace {

using platform::GameObject;
using StoryMode::Boss;
using StoryMode::Drone;
using StoryMode::HamsterInvasionController;
using StoryMode::Hostage;
using StoryMode::Soldier;
using StoryMode::Turret;
using WidgetLayout::Place;
using WidgetLayout::Style;

constexpr int kFinishDepth = 20;
// The level dresses this many missions and the HUD lays out this many cards, so the two stay in
// step. The map needs containers Missions/Mission_0 to Missions/Mission_2 to fill them all.
constexpr int kMissionCount = 3;

template <typename T>
platform::Ref<T> RefOf(T* target) {
  return platform::Ref<T>(target);
}

// The position is relative to the parent, so a point under a craft moves with it. BuildStoryLevel
// passes a null parent, and there the same numbers are scene coordinates.
GameObject* Point(GameObject* parent, const char* name, const glm::vec3& local, bool shown = true) {
  GameObject* object = CreateChild(parent, name);
  object->GetTransform().SetLocalPosition(local);
  object->SetActive(shown);
  return object;
}

// The hit volume of a craft, whose hits go to the actor's callback.
template <typename Actor>
void HitVolume(GameObject& craft, const glm::vec3& size, Actor* actor) {
  // Collider and receiver share the craft object, while the callback goes to the actor on the
  // object above it. The callback is bound to a plain actor pointer, which fits because in both
  // uses the craft is a child of the actor's own object.
  craft.AddComponent<platform::BoxCollider>(size);
  auto* receiver = craft.AddComponent<SpecialDamageGetter>();
  receiver->onHitted += {actor, &Actor::Hitted};
}

// A drone: the craft at its height with its hit volume, a shield and a muzzle flash. Built
// inactive under the mission's drones, or by the boss.
Drone* DressDrone(GameObject& object) {
  // The component comes first because HitVolume needs its pointer. Shield and flare hang under the
  // ship, not the root, so they follow the craft when it moves against the root; both start
  // hidden.
  auto* drone = object.AddComponent<Drone>();
  GameObject* ship = Point(&object, "Ship", {0.0f, 0.0f, 0.0f});
  HitVolume(*ship, glm::vec3(1.6f, 0.8f, 1.6f), drone);
  drone->spaceShip = ship;
  drone->shield = Point(ship, "Shield", {0.0f, 0.0f, 0.0f}, false);
  drone->gunFlares = Point(ship, "Flare", {0.0f, -0.4f, 0.8f}, false);
  return drone;
}

// Sets neither group nor kidnapToBase, which DressMission fills in for the drones of the map;
// whoever instantiates the template has to supply them.
void BuildDroneTemplate(GameObject& root) { DressDrone(root); }

// An object of the scene being built by its path from a root ("Root/Child").
GameObject* InScene(const platform::Scene& scene, std::string_view path) {
  // "Missions/Mission_0/Soldier" is cut at 8: the root must be named "Missions", and
  // "Mission_0/Soldier" is looked up below it. Without a slash the cut is npos, so the whole
  // string is the root name and the root itself is returned.
  const size_t cut = path.find('/');
  const std::string_view rootName = path.substr(0, cut);
  for (GameObject* root : scene.GetRootGameObjects()) {
    if (root->Name() != rootName) continue;
    if (cut == std::string_view::npos) return root;
    // A root with the right name but without the rest of the path does not end the search, so
    // several roots may share a name. Null comes back only when none of them fits, and callers
    // have to expect it.
    if (platform::Transform* found = root->GetTransform().Find(path.substr(cut + 1))) return &found->GetGameObject();
  }
  return nullptr;
}

// Hostages, soldier and drones are each optional: a missing node just leaves that part out, while
// a missing container drops the whole mission with a warning.
void DressMission(const platform::Scene& scene, HamsterInvasionController& level, int index, GameObject* base) {
  const std::string path = "Missions/Mission_" + std::to_string(index);
  GameObject* container = InScene(scene, path);
  if (!container) {
    platform::Log::Warning("story: the map has no {}", path);
    return;
  }
  // Appended only once the container is found, so no entry goes without one. Entries follow call
  // order, so a mission's position equals its index only while no earlier container is missing.
  StoryMode::SavePeople& mission = level.missions.emplace_back();
  mission.container = container;
  // Containers count from 0 but text keys from 1: index 2 is Missions/Mission_2 with
  // StoryMissionComplete_3. Only the later missions build a start key, the first of these being
  // StoryMissionStart_2 for index 1.
  const std::string number = std::to_string(index + 1);
  mission.textCompleteKey = "StoryMissionComplete_" + number;
  mission.textFailKey = "StoryMissionFail_" + number;
  mission.textStartMission = index == 0 ? "" : "StoryMissionStart_" + number;
  // Where the hostages run about in their panic.
  GameObject* runArea = CreateChild(container, "RunPoints");
  // The corners of a 12 by 12 square about the container's origin. One set of points serves all
  // hostages of the mission.
  for (const glm::vec3& at : {glm::vec3(6, 0.1f, 6), glm::vec3(-6, 0.1f, 6), glm::vec3(-6, 0.1f, -6), glm::vec3(6, 0.1f, -6)})
    Point(runArea, "RunPoint", at);
  if (GameObject* hostages = InScene(scene, path + "/Hostages")) {
    for (int i = 0; i < hostages->GetTransform().ChildCount(); ++i) {
      GameObject& person = hostages->GetTransform().GetChild(i)->GetGameObject();
      // The centre lies at half the height, 0.85 of 1.7, so the box stands on the person's origin
      // instead of reaching below it.
      person.AddComponent<platform::BoxCollider>(glm::vec3(0.5f, 1.7f, 0.5f), glm::vec3(0.0f, 0.85f, 0.0f));
      auto* hostage = person.AddComponent<Hostage>();
      // The order of the children in the map decides the type: the first is the cat, the rest are
      // men.
      hostage->type = i == 0 ? Hostage::Type::CAT : Hostage::Type::MAN;
      hostage->waypointsParent = runArea;
    }
  }
  if (GameObject* soldierObject = InScene(scene, path + "/Soldier")) {
    // The patrol points hang under the container and not under the soldier: as his children they
    // would move along with him and he could never reach them. The pointer is his child for the
    // opposite reason, to stay in front of him as he turns.
    GameObject* patrol = CreateChild(container, "SoldierPoints");
    for (const glm::vec3& at : {glm::vec3(3, 0.1f, -6), glm::vec3(-3, 0.1f, -6), glm::vec3(0, 0.1f, -3)}) Point(patrol, "Point", at);
    GameObject* pointer = Point(soldierObject, "Pointer", {0.0f, 1.4f, 1.0f});
    auto* soldier = soldierObject->AddComponent<Soldier>();
    soldier->waypointsParent = patrol;
    soldier->pointer = pointer;
  }
  if (GameObject* drones = InScene(scene, path + "/Drones")) {
    for (int i = 0; i < drones->GetTransform().ChildCount(); ++i) {
      GameObject& object = drones->GetTransform().GetChild(i)->GetGameObject();
      // Switched off before DressDrone adds the component, so the drone does not wake until it is
      // activated later, when its group and base are already set.
      object.SetActive(false);
      // On the ground under its craft, which flies at the drone's height.
      glm::vec3 at = object.GetTransform().LocalPosition();
      // Only the height is replaced: a drone placed at (4, 7, -2) under its parent ends up at (4,
      // 0.1, -2).
      object.GetTransform().SetLocalPosition({at.x, 0.1f, at.z});
      Drone* drone = DressDrone(object);
      // The group is the mission's index counted from 0, not the number used in the text keys. The
      // base is one object shared by the drones of all missions.
      drone->group = index;
      drone->kidnapToBase = base;
    }
  }
}

// Without BossFight/Boss the function returns before the light column and the turrets, so
// level.bossFight keeps its defaults altogether.
void DressBossFight(const platform::Scene& scene, HamsterInvasionController& level) {
  GameObject* bossObject = InScene(scene, "BossFight/Boss");
  if (!bossObject) {
    platform::Log::Warning("story: the map has no boss");
    return;
  }
  // Off before the Boss component is added, as with the drones, and not switched on again here:
  // the boss waits until the fight activates it.
  bossObject->SetActive(false);
  auto* boss = bossObject->AddComponent<Boss>();
  GameObject* ship = Point(bossObject, "SpaceShip", {0.0f, 0.0f, 0.0f});
  HitVolume(*ship, glm::vec3(8.0f, 3.0f, 8.0f), boss);
  boss->spaceShip = ship;
  boss->gunBarrel = Point(ship, "GunBarrel", {0.0f, -1.0f, 4.5f});
  boss->gunFlares = Point(ship, "GunFlares", {0.0f, -1.0f, 4.8f}, false);
  // One point on either side and one behind; the front, towards +z, is taken by the gun barrel and
  // its flares.
  for (const glm::vec3& at : {glm::vec3(4.5f, -1.0f, 0.0f), glm::vec3(-4.5f, -1.0f, 0.0f), glm::vec3(0.0f, -1.0f, -4.5f)})
    boss->paraHamstersPoints.emplace_back(Point(ship, "ParaHamsterPoint", at));
  boss->waypointsParent = InScene(scene, "BossFight/Waypoints");
  level.bossFight.boss = bossObject;
  // This root surely exists, since the boss was found below a root of that name. The column
  // belongs to the root and not to the boss, so it can be shown while the boss object is off.
  level.bossFight.lightColumn = Point(InScene(scene, "BossFight"), "LightColumn", {0.0f, 0.0f, 0.0f}, false);
  if (GameObject* turrets = InScene(scene, "BossFight/Turrets")) {
    for (int i = 0; i < turrets->GetTransform().ChildCount(); ++i) {
      GameObject& object = turrets->GetTransform().GetChild(i)->GetGameObject();
      object.AddComponent<platform::BoxCollider>(glm::vec3(1.5f, 2.0f, 1.5f), glm::vec3(0.0f, 1.0f, 0.0f));
      // Unlike a drone's, a turret's shield is visible from the start; only the flare begins
      // hidden. Both are children of the turret, and their positions are relative to its foot.
      GameObject* shield = Point(&object, "Shield", {0.0f, 1.0f, 0.0f});
      GameObject* flare = Point(&object, "Flare", {0.0f, 2.0f, 0.8f}, false);
      auto* turret = object.AddComponent<Turret>();
      turret->shield = shield;
      turret->gunFlare = flare;
      level.bossFight.turrets.emplace_back(turret);
    }
  }
}

// The level's zones hand the own avatar's entry to the controller.
void DressZones(const platform::Scene& scene, HamsterInvasionController& level) {
  // Zones are optional as a whole, and a child without map properties is passed over, so plain
  // objects may sit among the triggers. Each zone is described by its own "event" and "index"
  // values in the map.
  GameObject* zones = InScene(scene, "Triggers");
  if (!zones) return;
  for (int i = 0; i < zones->GetTransform().ChildCount(); ++i) {
    GameObject& zone = zones->GetTransform().GetChild(i)->GetGameObject();
    const auto* values = zone.GetComponent<platform::MapProperties>();
    if (!values) continue;
    auto* story = zone.AddComponent<StoryMode::StoryZone>();
    story->controller = RefOf(&level);
    story->event = values->Get("event");
    // A zone that gives no usable index counts as index 0.
    story->index = values->GetInt("index").value_or(0);
  }
}

// The mission HUD: the rescue counters, the boss bar and the cards.
void BuildMissionHud(GameObject& root) {
  // The panel component is added first and then handed each widget as it is made. The boss bar's
  // full value is not known yet; the switchMissionHud hook sets it when the boss fight opens.
  auto* panel = root.AddComponent<HamsterInvasionPanel>();
  GameObject* counters = CreateChild(&root, "Counters");
  WidgetLayout::Anchor(*counters, platform::UIPivot::Top, {0.0f, -16.0f});
  panel->txtSaved = RefOf(Style(CreateLabel(counters, "Saved", "0"), 28, {0.5f, 1.0f, 0.5f, 1.0f}));
  Place(panel->txtSaved->GetGameObject(), {-80.0f, 0.0f});
  panel->txtKidnapped = RefOf(Style(CreateLabel(counters, "Kidnapped", "0"), 28, {1.0f, 0.4f, 0.35f, 1.0f}));
  Place(panel->txtKidnapped->GetGameObject(), {80.0f, 0.0f});
  GameObject* cards = CreateChild(&root, "Cards");
  WidgetLayout::Anchor(*cards, platform::UIPivot::TopLeft, {40.0f, -60.0f});
  for (int i = 0; i < kMissionCount; ++i) {
    GameObject* card = CreateChild(cards, "Card_" + std::to_string(i + 1));
    WidgetLayout::Sprite(*card, 30, 40, {1.0f, 0.85f, 0.3f, 1.0f});
    // Cards are 30 wide and 36 apart, which leaves a gap of 6: they start at 0, 36 and 72. They
    // are appended from left to right, so list order is screen order.
    Place(*card, {36.0f * static_cast<float>(i), 0.0f});
    panel->cards.emplace_back(card);
  }
  GameObject* bossBar = CreateChild(&root, "BossBar");
  WidgetLayout::Anchor(*bossBar, platform::UIPivot::Top, {0.0f, -60.0f});
  panel->bossHpBar = RefOf(WidgetLayout::Sprite(*bossBar, 400, 20, {0.9f, 0.2f, 0.2f, 1.0f}));
  // Hidden until the boss fight; listing it in bossFightStuff is what lets the panel find it
  // again.
  bossBar->SetActive(false);
  panel->bossFightStuff.emplace_back(bossBar);
}

// The finish screen: the title, the counters, the three stars and the way out.
void BuildStoryFinish(GameObject& root) {
  // Off before StoryModeFinish is added, so the screen wakes only when it is activated, with its
  // labels and task rows in place.
  root.SetActive(false);
  root.AddComponent<platform::UIRoot>();
  root.AddComponent<platform::UIPanel>()->depth = kFinishDepth;
  auto* finish = root.AddComponent<StoryModeFinish>();
  WidgetLayout::Sprite(root, 640, 560, {0.06f, 0.07f, 0.09f, 0.92f});
  finish->titleLabel = RefOf(Style(CreateLabel(&root, "Title", ""), 40, {1.0f, 0.9f, 0.45f, 1.0f}));
  Place(finish->titleLabel->GetGameObject(), {0.0f, 230.0f});
  StoryModeFinish::HamsterInvasionStuff& stuff = finish->hamsterInvasion;
  GameObject* result = CreateChild(&root, "Result");
  stuff.resultPanel = result;
  float y = 160.0f;
  // Each pair joins a row's name to the address of the label field it fills, so a new counter
  // needs only one more pair. The rows go down by 36 from 160 to 124, 88, 52 and 16, and a sixth
  // would come at -20, close above the first task at -40.
  for (auto [name, label] : {std::pair{"Saved", &stuff.labelSaved}, std::pair{"Kidnapped", &stuff.labelKidnapped},
                             std::pair{"Kills", &stuff.labelKills}, std::pair{"Cards", &stuff.labelCards},
                             std::pair{"Time", &stuff.labelTime}}) {
    Place(CreateLabel(result, std::string(name) + "Caption", name)->GetGameObject(), {-80.0f, y});
    *label = RefOf(CreateLabel(result, name, "0"));
    Place((*label)->GetGameObject(), {80.0f, y});
    y -= 36.0f;
  }
  stuff.taskLocs = {"StoryTaskCards", "StoryTaskSaved", "StoryTaskTime"};
  GameObject* tasks = CreateChild(&root, "Tasks");
  for (size_t i = 0; i < finish->taskBlocks.size(); ++i) {
    StoryModeFinish::TaskBlock& block = finish->taskBlocks[i];
    GameObject* line = CreateChild(tasks, "Task_" + std::to_string(i + 1));
    // Task rows use the same step of 36 as the counters: -40, -76 and so on downwards. The reward
    // label sits at -170, which leaves room for three rows, the last at -112.
    Place(*line, {0.0f, -40.0f - 36.0f * static_cast<float>(i)});
    block.obj = line;
    GameObject* star = CreateChild(line, "Star");
    block.star = RefOf(WidgetLayout::Sprite(*star, 24, 24, glm::vec4(1.0f)));
    Place(*star, {-200.0f, 0.0f});
    block.label = RefOf(CreateLabel(line, "Text", ""));
  }
  finish->rewardLabel = RefOf(CreateLabel(&root, "Reward", "0"));
  Place(finish->rewardLabel->GetGameObject(), {0.0f, -170.0f});
  // The buttons hold a reference that can be checked rather than the raw pointer, so a click that
  // arrives after the screen is destroyed finds null and does nothing.
  const platform::Ref<StoryModeFinish> alive = RefOf(finish);
  GameObject* quit = CreateButton(&root, "ButtonQuit", "Garage", [alive] {
    if (StoryModeFinish* live = alive.Get()) live->OnQuitClick();
  });
  Place(*quit, {-110.0f, -230.0f});
  GameObject* again = CreateButton(&root, "ButtonRestart", "Again", [alive] {
    if (StoryModeFinish* live = alive.Get()) live->RestartMission(false);
  });
  Place(*again, {110.0f, -230.0f});
}

// Null while no mission HUD exists, before it is created or after destroyMissionHud, so each hook
// tests the result.
HamsterInvasionPanel* MissionHud() { return HamsterInvasionPanel::instance; }

}  // namespace

void BuildStoryLevel(platform::Scene& scene) {
  // Built inactive: the controller wakes with its missions set.
  GameObject* object = CreateChild(nullptr, "HamsterInvasionController");
  object->SetActive(false);
  auto* level = object->AddComponent<HamsterInvasionController>();
  // Made before the missions because DressMission hands it to each drone as the place to carry
  // hostages to.
  GameObject* base = Point(nullptr, "DronesBase", {0.0f, 50.0f, 400.0f});
  for (int i = 0; i < kMissionCount; ++i) DressMission(scene, *level, i, base);
  DressBossFight(scene, *level);
  DressZones(scene, *level);
  // These two objects are hidden but must be assigned before the activation below, like everything
  // else the controller relies on when it wakes.
  level->dust = Point(nullptr, "Dust", {0.0f, 0.1f, -125.0f}, false);
  level->camDeathBackground = Point(nullptr, "CamDeathBackground", {0.0f, 0.0f, 0.0f}, false);
  object->SetActive(true);
}

// Only the build functions are registered; each runs when its path is instantiated, so this has to
// happen before the boss calls a drone or the match controller creates its HUD.
void RegisterStoryResources() {
  platform::Resources::RegisterTemplate(Drone::DroneTemplate, BuildDroneTemplate);
  platform::Resources::RegisterTemplate("UI/HamsterInvasion", BuildMissionHud);
  platform::Resources::RegisterTemplate("UI/StoryModeFinish", BuildStoryFinish);
}

// The lambdas capture nothing and look up their targets when called, so the hooks can be installed
// before the avatar, camera or HUD exists.
void InstallStoryHooks() {
  using StoryMode::StoryHooks;
  // With no avatar of one's own in the room the damage is dropped.
  StoryHooks::damagePlayer = [](float damage, int killerId) {
    if (PlayerManager_2* me = PlayerManager_2::Mine()) me->GetDamage(damage, killerId, "");
  };
  // Camera and input are looked up separately, so one of them missing does not keep the other from
  // being switched.
  StoryHooks::setPlayerControls = [](bool enabled) {
    if (CameraController* look = CameraController::instance.Get()) look->EnablePlayerControls(enabled);
    if (platform::Ref<CrossPlatformInput> input = CrossPlatformInput::Instance()) input->SetEnable(enabled);
  };
  StoryHooks::currentPower = [] { return static_cast<int>(UserPower::GetCurrentPower()); };
  StoryHooks::startPower = [] { return static_cast<int>(UserPower::GetWeaponPower("Weapon_1", 1)); };
  // HudRoot is itself a callable that may be unset, so it is tested before it is called; the hook
  // answers true only when the call also yields a root.
  StoryHooks::battleHudReady = [] { return CinematicEyes::HudRoot && CinematicEyes::HudRoot() != nullptr; };
  StoryHooks::showBattleHud = [](bool shown) { InterfaceController::Instance().ActivateGameUI(shown); };
  StoryHooks::updateInventory = [] { Inventory::UpdateData(); };
  StoryHooks::switchMissionHud = [](StoryMode::MissionHud state) {
    HamsterInvasionPanel* hud = MissionHud();
    if (!hud) return;
    // The boss bar's full length is the level's boss health, known once the level has its stats.
    if (state == StoryMode::MissionHud::BossFight) hud->bossHpDefault = HamsterInvasionController::data.bossHp;
    // The cast carries over the number, so MissionHud and HamsterInvasionPanel::State must keep
    // the same values in the same order.
    hud->SwitchState(static_cast<HamsterInvasionPanel::State>(state));
  };
  StoryHooks::activateCard = [] {
    if (HamsterInvasionPanel* hud = MissionHud()) hud->ActivateCard();
  };
  StoryHooks::destroyMissionHud = [] {
    HamsterInvasionPanel* hud = MissionHud();
    if (!hud) return;
    // The match controller keeps plain pointers to its panel: they must not outlive it.
    if (auto* match = dynamic_cast<HamsterInvasionBattleController*>(BattleController::Controller())) {
      if (match->BattlePanelObject == &hud->GetGameObject()) match->BattlePanelObject = nullptr;
      if (match->_panel == hud) match->_panel = nullptr;
    }
    platform::Object::Destroy(&hud->GetGameObject());
  };
  StoryHooks::launchRollingHamster = [](const glm::vec3& at, const glm::quat& rotation, float damage,
                                        const glm::vec3& impulse) {
    // Null if nothing was spawned or the projectile is of another class; the launch is then given
    // up without a word.
    auto* hamster = dynamic_cast<HamsterController*>(
        Whizzbang::SpawnWhizzbangOrigin(ProjectileModels::RollingChargePath, at, rotation));
    if (!hamster) return;
    hamster->SetWeapon("", damage, platform::LayerMask::GetMask({"Player"}));
    // An impulse changes velocity by its size divided by the mass: 10 on a body of mass 2 adds 5
    // units per second. A projectile without a body simply gets no push.
    if (platform::Rigidbody* body = hamster->Rigidbody()) body->AddForce(impulse, platform::ForceMode::Impulse);
    hamster->AttackMyPlayer = true;
  };
  StoryHooks::launchParaHamster = [](const glm::vec3& at, const glm::quat& rotation, float damage, float thrustScale,
                                     float liftScale) {
    auto* bomb = dynamic_cast<StoryMode::ParaHamster*>(
        Whizzbang::SpawnWhizzbangOrigin(StoryMode::ParaHamster::Path, at, rotation));
    if (!bomb) return;
    bomb->SetWeapon("", damage, platform::LayerMask::GetMask({"Player"}));
    // The scales multiply the projectile's own speeds, so 1 leaves them as they are and 0.5 halves
    // them. Unlike the rolling hamster, this one gets no impulse.
    bomb->speed *= thrustScale;
    bomb->speedUp *= liftScale;
  };
}

}  // namespace GameScenes
