// The built-in projectile models against the shipped game data: every projectile a shipped
// thrown or launched weapon releases is a registered model of the right kind, and what the
// real weapons throw explodes, settles and hurts in a battle.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>

#include "ProjectileTestSupport.h"
#include "combat/CannonGrenade.h"
#include "combat/projectiles/Arrow.h"
#include "combat/projectiles/Basketball.h"
#include "combat/projectiles/DamageTimer.h"
#include "combat/projectiles/FlackArrow.h"
#include "combat/projectiles/HamsterController.h"
#include "combat/projectiles/Leech.h"
#include "combat/projectiles/MineGrenade.h"
#include "combat/projectiles/ProjectileModels.h"
#include "combat/projectiles/SphereGrenade.h"
#include "combat/projectiles/VelcroGrenade.h"
#include "combat/projectiles/WhizzbangDamageGetter.h"
#include "combat/weapons/WeaponGrenade.h"
#include "core/GameModules.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GameScenes.h"
#include "server/userdata/Maps.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/PlatformRuntime.h"

namespace combat_test {
namespace {

// Checks the built-in projectile models against the game data text that is read here from the
// source tree. ProjectileModelsTest loads that text into the catalog, follows each throwing weapon
// to its WhizzbangPath and holds the spawned projectile against the predicate Kinds() keeps for
// that path. BattleSceneThrowTest and RoyaleSceneLaunchTest load real map scenes instead and throw
// through WeaponGrenade. In all three fixtures the data is reset, loaded and initialised before
// weapons and projectiles are registered, and the offline match starts last.
std::string ShippedGameData() {
  std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/assets/gamedata/GameData.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// What makes a model the projectile of its kind: its component and the parts that kind reads.
using KindCheck = std::function<bool(platform::GameObject&)>;
// Compares the dynamic type, because a component found as T may be of a class derived from T, and
// that would be another kind of projectile. A null component ends the chain before typeid
// dereferences it.
template <class T>
bool Exactly(platform::GameObject& object) {
  T* component = object.GetComponent<T>();
  return component && typeid(*component) == typeid(T) && object.GetComponent<platform::Rigidbody>() &&
         object.GetComponent<DontGoThroughThings>();
}
// The keys are resource paths and the values predicates on a spawned object. Paths sharing a class
// are told apart by state: a rocket is a Grenade without gravity, and the two spheres differ in
// isHealth. The map's size is compared with the paths in use, so an entry that no shipped weapon
// throws makes the first test fail.
const std::map<std::string, KindCheck>& Kinds() {
  static const std::map<std::string, KindCheck> kinds = {
      {ProjectileModels::GrenadePath, Exactly<Grenade>},
      {ProjectileModels::RocketPath,
       [](platform::GameObject& o) { return Exactly<Grenade>(o) && !o.GetComponent<platform::Rigidbody>()->UseGravity(); }},
      {ProjectileModels::EvilGrenadePath, Exactly<EvilGrenade>},
      {ProjectileModels::ZoneGrenadePath,
       [](platform::GameObject& o) {
         auto* zone = o.GetComponent<ExplosionGrenade>();
         // Exactly runs first, so zone is dereferenced only once the component is known to exist;
         // the size is tested before index 0 is read for the same reason.
         return Exactly<ExplosionGrenade>(o) && zone->_colliderCheckers.size() == 1 && zone->_colliderCheckers[0] &&
                zone->_colliderCheckers[0]->GetComponent<platform::Collider>()->IsTrigger();
       }},
      {ProjectileModels::VelcroGrenadePath, Exactly<VelcroGrenade>},
      {ProjectileModels::MinePath,
       [](platform::GameObject& o) {
         return Exactly<MineGrenade>(o) && o.GetComponent<MineGrenade>()->ColliderChecker &&
                o.GetComponent<WhizzbangDamageGetter>();
       }},
      {ProjectileModels::SpherePath,
       [](platform::GameObject& o) { return Exactly<SphereGrenade>(o) && !o.GetComponent<SphereGrenade>()->isHealth; }},
      {ProjectileModels::HealSpherePath,
       [](platform::GameObject& o) { return Exactly<SphereGrenade>(o) && o.GetComponent<SphereGrenade>()->isHealth; }},
      {ProjectileModels::CannonballPath,
       [](platform::GameObject& o) {
         auto* cannon = o.GetComponent<CannonGrenade>();
         // A cannonball that would release no arrows counts as the wrong kind, and returning here
         // also keeps a null cannon from being read below.
         if (!Exactly<CannonGrenade>(o) || cannon->numArrows <= 0) return false;
         // The flak is a separate model that the cannonball names in bullet, so the only way to
         // check it is to make one. It is destroyed again before the predicate returns.
         platform::GameObject* flak = platform::Resources::Instantiate(cannon->bullet, glm::vec3(0, 80, 0), glm::quat(1, 0, 0, 0));
         const bool isFlak = flak && flak->GetComponent<FlackArrow>() && flak->GetComponent<FlackArrow>()->numbounce > 0;
         if (flak) platform::Object::Destroy(flak);
         return isFlak;
       }},
      {ProjectileModels::ArrowPath, Exactly<Arrow>},
      {ProjectileModels::LeechPath, [](platform::GameObject& o) { return Exactly<Leech>(o) && o.GetComponent<DamageTimer>(); }},
      {ProjectileModels::ImpulsePath, Exactly<Impulse>},
      {ProjectileModels::RollingChargePath,
       [](platform::GameObject& o) { return Exactly<HamsterController>(o) && o.GetComponent<HamsterController>()->_wheelCollider; }},
      {Basketball::RESOURCE_PATH,
       [](platform::GameObject& o) { return o.GetComponent<Basketball>() && o.GetComponent<platform::Rigidbody>(); }},
  };
  return kinds;
}

class ProjectileModelsTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    platform::ResetSharedGameData();
    // The view points into a temporary string that lives until the end of this expression, so the
    // text can be read during the load call only. A failed load ends SetUp, and gtest then skips
    // the test body.
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(ShippedGameData())));
    Data::GameData::Init();
    WeaponResources::RegisterAll();
    ProjectileResources::RegisterAll();  // the built-in models alone, as at start-up
    StartOfflineMatchWithLocalRecord();
  }
  void TearDown() override {
    CombatFixture::TearDown();
    platform::PlatformRuntime::Reset();
  }
  // The condition is asked before each step and once more after the last, so one that already
  // holds costs no frame and one met on the final frame still counts. A limit of 0 seconds steps
  // nothing and just returns the condition.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0.0; t < seconds; t += world_.FrameSeconds()) {
      if (done()) return true;
      world_.Step();
    }
    return done();
  }
};

TEST_F(ProjectileModelsTest, EveryProjectileOfAShippedWeaponIsARegisteredModelOfItsKind) {
  // Each schema is paired with the folder its weapon models are loaded from: the battle-royale
  // guns have their own, the other two share the first.
  const struct {
    const char* schema;
    const char* folder;
  } sources[] = {{"PlayerGuns", WeaponModelsLoader::Folders[0]},
                 {"Grenades", WeaponModelsLoader::Folders[0]},
                 {"BR_Guns", WeaponModelsLoader::Folders[1]}};
  // Several weapons may throw the same projectile, so used keeps distinct paths while thrown
  // counts weapons.
  std::set<std::string> used;
  int thrown = 0;
  for (const auto& source : sources) {
    for (std::string_view key : platform::SharedGameData().Keys(source.schema)) {
      SCOPED_TRACE(std::string(key));
      platform::GameObject* model =
          platform::Resources::Instantiate(std::string(source.folder) + "/" + std::string(key), glm::vec3(0, 60, 0), glm::quat(1, 0, 0, 0));
      ASSERT_NE(model, nullptr);
      auto* controller = model->GetComponent<WeaponController>();
      ASSERT_NE(controller, nullptr);
      // Type and path are copied out before the model is destroyed, because the controller belongs
      // to it.
      const GunType type = controller->CurrentGunType;
      const std::string path = controller->WhizzbangPath;
      platform::Object::Destroy(model);
      // Weapons of other types are left out here, so their paths are neither counted nor required
      // to be registered.
      if (type != GunType::Grenade && type != GunType::RocketLauncher && type != GunType::Bow && type != GunType::Impulse) continue;
      ++thrown;
      used.insert(path);
      EXPECT_TRUE(Whizzbang::IsRegisteredTemplate(path)) << path;
      // This stops the test rather than just reporting, since the loop below looks the path up
      // with at(), which throws on an unknown key.
      ASSERT_TRUE(Kinds().contains(path)) << path << " is no built-in model";
    }
  }
  // Guards against a pass on nothing: with few or no keys in the catalog, the checks in the loop
  // would hardly run.
  EXPECT_GT(thrown, 30);
  // The story level's rolling charge is no weapon's, but its model is built in too.
  used.insert(ProjectileModels::RollingChargePath);
  for (const std::string& path : used) {
    SCOPED_TRACE(path);
    Whizzbang* made = Whizzbang::SpawnWhizzbangOrigin(path, {0, 50, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(Kinds().at(path)(made->GetGameObject()));
    EXPECT_TRUE(Whizzbang::IsRegisteredTemplate(path));
    made->Death();
  }
  // Every kind the models offer is some shipped weapon's, but for the charge.
  EXPECT_EQ(used.size(), Kinds().size());
}

// A shipped map's battle scene with the own avatar on its spawn point: the geometry, layers
// and catalog are the game's own, the models only those registered at start-up.
class BattleSceneThrowTest : public CombatFixture {
 protected:
  // Does not call CombatFixture::SetUp; ResetCombatStateForScene takes its place and must run
  // first, because it registers the map scenes that LoadScene looks up.
  void SetUp() override {
    ResetCombatStateForScene();
    // An ASSERT inside a called function returns from that function only, so the failure has to be
    // asked for here to stop the set-up.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(platform::SceneManager::LoadScene("Wonderful_House"));
    WeaponResources::RegisterAll();
    ProjectileResources::RegisterAll();
    PlayerTemplate::Register();
    ModeController::IsInBattle = true;
    platform::GameObject* spawn = platform::GameObject::Find("Respawn");
    ASSERT_NE(spawn, nullptr);
    platform::GameObject::Create("Pool")->AddComponent<ObjectPool>();
    PlaceStillAvatar(spawn->GetTransform().Position() + glm::vec3(0, 1, 0));
  }
  // The own avatar from the game's template, held still where it is put, in an offline match.
  void PlaceStillAvatar(const glm::vec3& at) {
    platform::GameObject* avatarObject = platform::Resources::Instantiate("Player", at, glm::quat(1, 0, 0, 0));
    ASSERT_NE(avatarObject, nullptr);
    avatar_ = avatarObject->GetComponent<PlayerManager_2>();
    ASSERT_NE(avatar_, nullptr);
    // The new avatar gets two frames before its bodies are switched off. The tests measure from
    // its position, which must not drift afterwards.
    world_.Step(2);
    avatar_->motor.body->SetEnabled(false);
    avatar_->controller.body->SetEnabled(false);
    world_.RunFor(0.15);
    StartOfflineMatchWithLocalRecord();
  }
  void TearDown() override {
    CombatFixture::TearDown();
    platform::Physics::Reset();
    platform::PlatformRuntime::Reset();
  }
  // The order carries dependencies: the data has to be loaded before Init, and the maps are
  // fetched before scenes are registered from the catalog.
  static void ResetCombatStateForScene() {
    CoreReset::ResetAll();
    platform::Physics::Reset();
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(ShippedGameData())));
    Data::GameData::Init();
    DataTransfer::Maps::GetMaps();
    GameModules::Installed().RegisterRun();
    GameScenes::RegisterMapScenesFromCatalog();
    // Cleared first, so that the values set next are not mixed with those an earlier test left
    // behind.
    ConfigLoader::ConfigData().clear();
    SetConfig("HitChanceAtBigDistance", "1");
    SetConfig("DamageHeadshotMod", "2");
    SetConfig("DamageAreaMod", "0.5");
    // A fixed seed makes the weapon code's random rolls the same on each run.
    WeaponCommon::SeedRandom(7);
  }
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0.0; t < seconds; t += world_.FrameSeconds()) {
      if (done()) return true;
      world_.Step();
    }
    return done();
  }
};

TEST_F(BattleSceneThrowTest, TheShippedHandGrenadeThrownAtAWallExplodesAndHurtsABotBesideIt) {
  auto* weapon = dynamic_cast<WeaponGrenade*>(ArmAny("Weapon_260"));
  ASSERT_NE(weapon, nullptr);
  glm::vec3 ahead = platform::Camera::Main()->GetTransform().Forward();
  // Without its vertical part the view direction is horizontal, and normalising it again makes the
  // factors 4 and 3 below true ground distances.
  ahead.y = 0.0f;
  ahead = glm::normalize(ahead);
  const glm::vec3 side = glm::normalize(glm::cross(ahead, glm::vec3(0, 1, 0)));
  const glm::vec3 feet = avatar_->GetTransform().Position();
  PlaceWall(feet + ahead * 4.0f + glm::vec3(0, 2, 0), glm::vec3(8, 8, 0.2f));
  // The bot stands 1 short of the wall and 1.5 to the side: out of the line of flight, yet only
  // about 1.8 along the ground from where the grenade should strike.
  BotController* bot = PlaceBot(feet + ahead * 3.0f + side * 1.5f + glm::vec3(0, 1.5f, 0));
  bot->GetGameObject().SetLayer(platform::LayerMask::NameToLayer("Bot"));
  world_.Step();

  Whizzbang* grenade = weapon->ThrowGrenade();
  ASSERT_NE(grenade, nullptr);
  EXPECT_NE(dynamic_cast<Grenade*>(grenade), nullptr);
  EXPECT_EQ(grenade->NameWeapon, "Weapon_260");
  EXPECT_GT(grenade->Damage, 0.0f);
  ASSERT_TRUE(RunUntil([&] { return grenade->IsAlreadyDestroyed(); }, 2.0)) << "no blast";
  EXPECT_LT(bot->hp, 100.0f);
  EXPECT_FALSE(log_.Contains("is not a projectile"));
}

// The battle-royale map's own battle scene, its pool set up by the scene as in a match, and
// the own avatar high over the map with the royale rocket launcher.
class RoyaleSceneLaunchTest : public BattleSceneThrowTest {
 protected:
  // The parent's SetUp is not called, as it would load the other map and add a pool by hand. Mode
  // and models are set before the scene loads, because this scene brings its own pool.
  void SetUp() override {
    ResetCombatStateForScene();
    ASSERT_FALSE(HasFatalFailure());
    WeaponResources::RegisterAll();
    ProjectileResources::RegisterAll();
    PlayerTemplate::Register();
    ModeController::SetModeGame(GameMode::Battle_Royale);
    ModeController::IsInBattle = true;
    ASSERT_TRUE(platform::SceneManager::LoadScene("BattleRoyale1"));
    ASSERT_NE(platform::Object::FindObjectOfType<ObjectPool>(true), nullptr) << "the scene's own pool";
    PlaceStillAvatar(glm::vec3(0, 300, 0));
  }
};

TEST_F(RoyaleSceneLaunchTest, TheRoyaleRocketLauncherLaunchesAPooledRocket) {
  auto* launcher = dynamic_cast<WeaponGrenade*>(ArmAny("BR_Weapon_94"));
  ASSERT_NE(launcher, nullptr);
  // Capturing starts after the weapon is armed, so only what the launch itself logs is searched.
  const platform::LogCapture log;
  Whizzbang* rocket = launcher->ThrowGrenade();
  ASSERT_NE(rocket, nullptr);
  EXPECT_EQ(rocket->GetGameObject().Name(), ProjectileModels::RocketPath);
  EXPECT_FALSE(log.Contains("is not pooled in this scene"));
  const glm::vec3 velocity = rocket->Rigidbody()->Velocity();
  // The finite test is needed beside the comparison, since an infinite speed would also be greater
  // than 0.
  EXPECT_TRUE(std::isfinite(glm::length(velocity)) && glm::length(velocity) > 0.0f);
}

TEST_F(ProjectileModelsTest, TheShippedZoneGrenadeSettlesAndHurtsABotInItsZoneEveryPeriod) {
  BotController* bot = PlaceBot({0, 1.5f, 1.5f});
  // A slab 1 thick centred at -0.5 has its top at height 0, so the grenade, spawned at height 1
  // and sent down at 20 per second, lands after about 0.05 s.
  PlaceWall({0, -0.5f, 0}, {10, 1, 10});
  world_.Step();
  Whizzbang* made = Whizzbang::SpawnWhizzbangOrigin(ProjectileModels::ZoneGrenadePath, {0, 1, 0}, glm::quat(1, 0, 0, 0));
  auto* zone = dynamic_cast<ExplosionGrenade*>(made);
  ASSERT_NE(zone, nullptr);
  zone->Rigidbody()->SetVelocity({0, -20, 0});
  zone->SetWeapon("Weapon_262", 5.0f, zone->LayerzToHit);
  ASSERT_TRUE(RunUntil([&] { return zone->IsDamageRunning(); }, 1.0));
  ASSERT_TRUE(RunUntil([&] { return bot->hp < 100.0f; }, 1.0));
  const float afterFirst = bot->hp;
  // One whole period and a small margin must bring at least one more hurt. The period is read from
  // the zone because it comes from the shipped item, and for the same reason the health is
  // compared, not fixed to a number.
  world_.RunFor(zone->TimeForDamage() + 0.05);
  EXPECT_LT(bot->hp, afterFirst) << "a second pass";
  EXPECT_FALSE(zone->IsAlreadyDestroyed());
}

TEST_F(ProjectileModelsTest, TheShippedMineLiesOnTheFloorUntilAnEnemyStepsIntoItsTrigger) {
  PlaceWall({0, -0.5f, 0}, {10, 1, 10});
  world_.Step();
  Whizzbang* made = Whizzbang::SpawnWhizzbangOrigin(ProjectileModels::MinePath, {0, 1, 0}, glm::quat(1, 0, 0, 0));
  auto* mine = dynamic_cast<MineGrenade*>(made);
  ASSERT_NE(mine, nullptr);
  mine->Rigidbody()->SetVelocity({0, -10, 0});
  mine->SetWeapon("Weapon_264", 30.0f, mine->LayerzToHit);
  // At 10 per second the mine needs about 0.1 s to the floor, which leaves it lying there for most
  // of this time with its trigger on.
  world_.RunFor(0.5);
  EXPECT_FALSE(mine->IsAlreadyDestroyed()) << "its own receiver and the floor set nothing off";
  // The enemy is placed only now, so the blast that follows can be put down to its arrival.
  BotController* enemy = PlaceBot({1, 1.5f, 0});
  ASSERT_TRUE(RunUntil([&] { return mine->IsAlreadyDestroyed(); }, 0.5));
  EXPECT_LT(enemy->hp, 100.0f);
}

}  // namespace
}  // namespace combat_test
