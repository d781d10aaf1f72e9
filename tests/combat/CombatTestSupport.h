#pragma once
// Shared pieces of the combat tests: a small weapon catalog, the combat configuration, the
// named layers, and a fixture with an offline own avatar from the "Player" template holding
// a weapon model spawned by name. Frames run on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/Ammo.h"
#include "bots/BotController.h"
#include "combat/damage/DamageGetter.h"
#include "combat/perks/GunPerk.h"
#include "combat/weapons/WeaponCommon.h"
#include "combat/weapons/WeaponController.h"
#include "combat/weapons/WeaponModelsLoader.h"
#include "combat/weapons/WeaponResources.h"
#include "core/ConfigLoader.h"
#include "core/CoreReset.h"
#include "core/GlobalVariables.h"
#include "core/ObjectPool.h"
#include "match/BaseMatchController.h"
#include "match/BattleController.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"
#include "platform/object/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/resource/Resources.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerTemplate.h"

namespace combat_test {

// A gun perk that counts the hooks its weapon gives it.
struct CountingPerk : GunPerk {
  int armedCalls = 0;
  int disarmedCalls = 0;
  int hitObstacleCalls = 0;
  int dealDamageCalls = 0;
  int afterReloadCalls = 0;

  void OnArmed() override { ++armedCalls; }
  void OnDisarmed() override { ++disarmedCalls; }
  void OnHitObstacle(const platform::RaycastHit&) override { ++hitObstacleCalls; }
  void OnDealDamage(const platform::RaycastHit&, float, DamageGetter*) override { ++dealDamageCalls; }
  void AfterReload() override { ++afterReloadCalls; }
};

inline CountingPerk& GiveCountingPerk(Weapon& weapon) {
  auto perk = std::make_shared<CountingPerk>();
  weapon._myPerk = perk;
  return *perk;
}

// A match that is simply running: the list of records the damage road credits.
class RunningMatch : public BaseMatchController {
 public:
  std::string PanelPath() const override { return ""; }
  MatchResult GetMatchResult() override { return MatchResult::Draw; }
};

// A rifle (clip 30, pocket max 90), a shotgun, an area weapon, a knife.
inline constexpr const char* kWeapons = R"(@PlayerGuns Weapon_0
type=Gun
Slot=1
AreaDamage=0
Damage=10
|12
Rapid=0.1
AmmoClip=30
AmmoAtStart=60
AmmoMax=90
Spread=0
SpreadInScope=0
Distance=40
@PlayerGuns Weapon_1
type=Shotgun
Slot=1
Damage=5
Rapid=0.5
AmmoClip=6
AmmoAtStart=12
AmmoMax=30
Spread=0
Distance=20
@PlayerGuns Weapon_2
type=RocketLauncher
Slot=4
AreaDamage=1
Damage=50
Rapid=1
AmmoClip=1
AmmoAtStart=5
AmmoMax=10
Distance=40
@PlayerGuns Weapon_3
type=Melee
Slot=2
Damage=30
Rapid=0.5
Distance=2
)";

inline void SetConfig(const std::string& key, const std::string& value) { ConfigLoader::ConfigData()[key] = value; }

// Clean run, the catalog, layers and resources above, combat configuration.
inline void ResetCombatState() {
  CoreReset::ResetAll();
  platform::ResetSharedGameData();
  ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(kWeapons)));
  ConfigLoader::ConfigData().clear();
  SetConfig("HitChanceAtBigDistance", "1");
  SetConfig("DamageHeadshotMod", "2");
  SetConfig("DamageAreaMod", "0.5");
  platform::LayerMask::SetLayerName(8, "Player");
  platform::LayerMask::SetLayerName(9, "Bot");
  WeaponResources::RegisterAll();
  PlayerTemplate::Register();
  ModeController::IsInBattle = true;
  WeaponCommon::SeedRandom(7);
}

// A bot standing at `at`: a 1 m box with a receiver, 100 health.
inline BotController* PlaceBot(const glm::vec3& at, const std::string& name = "Bot") {
  platform::GameObject* bot = platform::GameObject::Create(name);
  bot->GetTransform().SetPosition(at);
  bot->SetLayer(9);
  auto* controller = bot->AddComponent<BotController>();
  controller->hp = controller->maxHP = 100.0f;
  // A target dummy: it takes hits but neither thinks nor turns.
  controller->SetEnabled(false);
  bot->AddComponent<platform::BoxCollider>(glm::vec3(1.0f, 3.0f, 1.0f));
  bot->AddComponent<DamageGetter>()->SetDamageType(TypeDamage::PlayerBot);
  return controller;
}

inline platform::GameObject* PlaceWall(const glm::vec3& at, const glm::vec3& size, int layer = 0) {
  platform::GameObject* wall = platform::GameObject::Create("Wall");
  wall->GetTransform().SetPosition(at);
  wall->SetLayer(layer);
  wall->AddComponent<platform::BoxCollider>(size);
  return wall;
}

class CombatFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCombatState();
    platform::GameObject::Create("Pool")->AddComponent<ObjectPool>();  // the battle scene's pool
    platform::GameObject* avatarObject = platform::Resources::Instantiate("Player", glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(avatarObject, nullptr);
    avatar_ = avatarObject->GetComponent<PlayerManager_2>();
    ASSERT_NE(avatar_, nullptr);
    world_.Step(2);
    avatar_->motor.body->SetEnabled(false);  // it stands where it is
    avatar_->controller.body->SetEnabled(false);
    world_.RunFor(0.15);  // past the armor's stats, applied (with full health) 0.1 s after the start
  }
  void TearDown() override {
    CoreReset::ResetAll();
    platform::ResetSharedGameData();
  }

  // An offline match whose list holds the local player's record (Id "-1").
  void StartOfflineMatchWithLocalRecord() {
    auto* match = platform::GameObject::Create("Battle")->AddComponent<RunningMatch>();
    match->IsActive = true;
    BattleController::SetControllerForTests(match);
    auto me = std::make_shared<VirtualPlayer>();
    me->Id = "-1";
    me->Nickname = "Me";
    BattleController::GetPlayerList(false).push_back(me);
  }

  // The weapon model spawned by name, initialised and armed in the avatar's hand; the hitscan
  // logic of it, or null for another kind.
  WeaponCommon* Arm(const std::string& name) { return dynamic_cast<WeaponCommon*>(ArmAny(name)); }
  Weapon* ArmAny(const std::string& name) {
    platform::GameObject* model = WeaponModelsLoader::SpawnWeaponModel(name, avatar_->container.Get(), true);
    EXPECT_NE(model, nullptr) << name;
    if (!model) return nullptr;
    auto* controller = model->GetComponent<WeaponController>();
    if (avatar_->currWeapon) avatar_->currWeapon->Disarmed(avatar_->container.Get(), true);
    controller->Init(avatar_->anim(), avatar_, 1);
    Weapon* logic = controller->MyWeaponLogic.Get();
    EXPECT_NE(logic, nullptr);
    if (!logic) return nullptr;
    avatar_->currWeapon = logic;
    logic->Armed(avatar_->wpn_right());
    world_.Step();
    return logic;
  }

  // Holds the trigger for `frames` frames.
  void Fire(int frames) {
    GlobalVariables::isFire = true;
    world_.Step(frames);
    GlobalVariables::isFire = false;
    world_.Step();
  }

  platform::TestWorld world_;
  platform::LogCapture log_;
  PlayerManager_2* avatar_ = nullptr;
};

}  // namespace combat_test
