// Thrown and launched weapons: the pacing of throws against the release delay, the launch
// speed by kind, aiming with and without something under the crosshair, the fixed reload
// key, and the slot bar's grenade throwing exactly once per press.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "ProjectileTestSupport.h"
#include "combat/consumables/ConsumableWeaponController.h"
#include "combat/weapons/WeaponGrenade.h"
#include "core/Events.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/PlatformRuntime.h"
#include "server/userdata/UserConsumables.h"

namespace combat_test {
namespace {

// A hand grenade whose release (0.5 s) is longer than its fire rate (0.2 s), a rocket
// launcher, and the slot bar's grenade with its consumable entry.
const std::string kThrownItems = kProjectileItems + R"(@PlayerGuns Weapon_20
type=Grenade
Slot=3
Damage=50
Rapid=0.2
AmmoClip=3
AmmoAtStart=6
AmmoMax=6
LifeTime=5
Whizzbang=Whizzbangs/Grenade_Test
TimeToSpawnWhizzbang=0.5
@PlayerGuns Weapon_21
type=RocketLauncher
Slot=4
Damage=80
Rapid=1
AmmoClip=2
AmmoAtStart=4
AmmoMax=4
LifeTime=5
Whizzbang=Whizzbangs/Grenade_Test
@Grenades Weapon_262
ItemID=262
type=Grenade
Damage=70
|90
Rapid=0.5
AmmoClip=1
AmmoAtStart=1
AmmoMax=1
LifeTime=5
WaitTime=3
Whizzbang=Whizzbangs/Grenade_Test
@Consumables Consumable_7
ItemID=7
type=Grenades
id=Weapon_262
)";

class ThrownWeaponTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(kThrownItems)));
    Data::GameData::Init();
    WeaponResources::RegisterAll();
    RegisterProjectileModels();
    StartOfflineMatchWithLocalRecord();
  }
  void TearDown() override {
    CombatFixture::TearDown();
    platform::PlatformRuntime::Reset();
  }
  WeaponGrenade* ArmThrown(const std::string& name) {
    auto* weapon = dynamic_cast<WeaponGrenade*>(ArmAny(name));
    EXPECT_NE(weapon, nullptr) << name;
    return weapon;
  }
  // Releases one projectile now and answers its starting velocity.
  glm::vec3 ReleaseVelocity(WeaponGrenade& weapon) {
    Whizzbang* thrown = weapon.ThrowGrenade();
    EXPECT_NE(thrown, nullptr);
    return thrown ? thrown->Rigidbody()->Velocity() : glm::vec3(0.0f);
  }
  int uses_ = 0;  // "UseConsumableWeapon" messages heard

  static void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
  }
};

TEST_F(ThrownWeaponTest, AThrowCannotStartWhileThePreviousOneIsInProgress) {
  WeaponGrenade* grenade = ArmThrown("Weapon_20");
  ASSERT_NE(grenade, nullptr);
  ASSERT_EQ(static_cast<int>(grenade->AmmoInClip), 3);
  const platform::LogCapture log;
  GlobalVariables::isFire = true;
  world_.RunFor(0.9);  // the fire rate ran out at 0.2 s, the first release came at 0.5 s
  EXPECT_EQ(grenade->throws, 1);
  EXPECT_EQ(static_cast<int>(grenade->AmmoInClip), 2);
  world_.RunFor(0.5);  // the next throw started once the first had ended
  GlobalVariables::isFire = false;
  EXPECT_EQ(grenade->throws, 2);
  EXPECT_EQ(static_cast<int>(grenade->AmmoInClip), 1);
  EXPECT_EQ(log.Count(" fires, launches "), 2u) << "each throw is logged as a shot";
}

TEST_F(ThrownWeaponTest, AHandGrenadeFliesAtThreeTimesItsPowerWithLiftOthersAtFiveWithout) {
  // Nothing ahead: both fly along the view.
  struct Case {
    const char* weapon;
    float factor;
    float lift;
  };
  for (const Case& c : {Case{"Weapon_20", 3.0f, 0.3f}, Case{"Weapon_21", 5.0f, 0.0f}}) {
    SCOPED_TRACE(c.weapon);
    WeaponGrenade* weapon = ArmThrown(c.weapon);
    ASSERT_NE(weapon, nullptr);
    const glm::vec3 view = avatar_->ViewDirection();
    const float power = static_cast<float>(Whizzbang::DefaultThrowPower);
    ExpectNear(ReleaseVelocity(*weapon), c.factor * (glm::vec3(0.0f, c.lift, 0.0f) + view) * power);
  }
}

TEST_F(ThrownWeaponTest, AimsAtThePointUnderTheCrosshairAndAlongTheViewAtTheSky) {
  WeaponGrenade* rocket = ArmThrown("Weapon_21");
  ASSERT_NE(rocket, nullptr);
  const platform::Transform& eye = platform::Camera::Main()->GetTransform();
  const glm::vec3 start = rocket->FirePoint()->Position();
  EXPECT_NEAR(glm::length(rocket->AimDirection(start) - avatar_->ViewDirection()), 0.0f, 1e-4f) << "the sky";

  // A wall 20 m ahead of the camera, a little off to the side of the barrel.
  PlaceWall(eye.Position() + eye.Forward() * 20.0f, glm::vec3(10.0f, 10.0f, 0.2f));
  world_.Step();
  platform::RaycastHit hit;
  ASSERT_TRUE(platform::Physics::Raycast(eye.Position(), eye.Forward(), &hit, 1000.0f));
  const glm::vec3 expected = glm::normalize(hit.point - start);
  EXPECT_NEAR(glm::length(rocket->AimDirection(start) - expected), 0.0f, 1e-4f);
}

TEST_F(ThrownWeaponTest, InThirdPersonAPointBehindTheAvatarThrowsAlongTheView) {
  WeaponGrenade* rocket = ArmThrown("Weapon_21");
  ASSERT_NE(rocket, nullptr);
  avatar_->camera_mode = 2;
  // The crosshair's point lies behind the start point, seen from the avatar.
  const platform::Transform& eye = platform::Camera::Main()->GetTransform();
  PlaceWall(eye.Position() + eye.Forward() * 5.0f, glm::vec3(10.0f, 10.0f, 0.2f));
  world_.Step();
  const glm::vec3 start = eye.Position() + eye.Forward() * 8.0f;
  EXPECT_NEAR(glm::length(rocket->AimDirection(start) - avatar_->ViewDirection()), 0.0f, 1e-4f);
}

TEST_F(ThrownWeaponTest, AWallThatBeginsAtTheAvatarStillGivesAFiniteStartAndVelocity) {
  WeaponGrenade* rocket = ArmThrown("Weapon_21");
  ASSERT_NE(rocket, nullptr);
  // A block whose lower face runs through the avatar's feet and which holds the barrel: the ray
  // from the avatar to the fire point hits it at distance 0.
  const glm::vec3 feet = avatar_->GetTransform().Position();
  const glm::vec3 barrel = rocket->FirePoint()->Position();
  ASSERT_GT(barrel.y, feet.y);
  const float height = 2.0f * (barrel.y - feet.y) + 1.0f;
  PlaceWall(feet + glm::vec3(0.0f, height / 2.0f, 0.0f), glm::vec3(20.0f, height, 20.0f));
  world_.Step();
  platform::RaycastHit hit;
  ASSERT_TRUE(platform::Physics::Raycast(feet, glm::normalize(barrel - feet), &hit, glm::length(barrel - feet),
                                         rocket->LayersToHit, platform::QueryTriggerInteraction::Ignore));
  ASSERT_EQ(hit.distance, 0.0f);

  const platform::LogCapture log;
  Whizzbang* thrown = rocket->ThrowGrenade();
  ASSERT_NE(thrown, nullptr);
  const glm::vec3 start = thrown->GetTransform().Position();
  ExpectNear(start, feet - glm::normalize(barrel - feet) * WeaponGrenade::WallBackOff);
  const glm::vec3 velocity = thrown->Rigidbody()->Velocity();
  EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z));
  EXPECT_GT(glm::length(velocity), 0.0f);
  EXPECT_FALSE(log.Contains("must be finite"));
}

TEST_F(ThrownWeaponTest, TheDesktopReloadKeyIsR) {
  WeaponGrenade* rocket = ArmThrown("Weapon_21");
  ASSERT_NE(rocket, nullptr);
  rocket->AmmoInClip = 1;
  world_.Step();
  ASSERT_FALSE(rocket->IsReload());
  ASSERT_GT(static_cast<int>(rocket->AmmoAll), 0);
  ASSERT_EQ(rocket->reloadCount, 0);
  platform::PlatformRuntime::Wire();  // keys reach the frame
  platform::Input::Feed().PressKey(platform::KeyCode::R);
  world_.Step();
  platform::Input::Feed().ReleaseKey(platform::KeyCode::R);
  EXPECT_TRUE(rocket->IsReload());
}

TEST_F(ThrownWeaponTest, OutsideABattleTheWeaponHasNoFrameStep) {
  ModeController::IsInBattle = false;
  WeaponGrenade* grenade = ArmThrown("Weapon_20");
  ASSERT_NE(grenade, nullptr);
  EXPECT_FALSE(grenade->Enabled());
  GlobalVariables::isFire = true;
  world_.RunFor(1.0);
  GlobalVariables::isFire = false;
  EXPECT_EQ(grenade->throws, 0);
}

TEST_F(ThrownWeaponTest, AConsumableGrenadeLoadsAtItsOwnedLevelOrKeepsItsModelsParameters) {
  WeaponGrenade* unowned = ArmThrown("Weapon_262");
  ASSERT_NE(unowned, nullptr);
  EXPECT_TRUE(unowned->_isConsumable);
  EXPECT_FLOAT_EQ(unowned->Controller()->Damage, 70.0f) << "not owned: the model's own first level";

  UserConsumables::Instance().AddItem(7, 2, 3);
  WeaponGrenade* owned = ArmThrown("Weapon_262");
  ASSERT_NE(owned, nullptr);
  EXPECT_FLOAT_EQ(owned->Controller()->Damage, 90.0f) << "the owned level 2";
}

TEST_F(ThrownWeaponTest, PressingAndReleasingTheGrenadeButtonThrowsExactlyOneAndSpendsOne) {
  ModeController::SetModeGame(GameMode::Team_Battle);
  UserConsumables::Instance().AddItem(7, 1, 3);
  Events::broadcastString += Listener<const std::string&>(
      ListenerKey::Slot(this, 0), [this](const std::string& message) { uses_ += message == "UseConsumableWeapon"; });
  using Assets::Consumables::ConsumableWeaponController;
  auto controller = std::make_shared<ConsumableWeaponController>(0);
  controller->Init(*UserConsumables::Instance().GetItem(7));
  controller->OnButtonDown();
  auto* grenade = dynamic_cast<WeaponGrenade*>(avatar_->currWeapon.Get());
  ASSERT_NE(grenade, nullptr) << "the grenade is in hand";
  world_.Step();
  controller->OnButtonUp();
  world_.RunFor(2.0);
  EXPECT_EQ(grenade->throws, 1);
  EXPECT_EQ(uses_, 1);
  EXPECT_EQ(UserConsumables::Instance().GetItemAmount(7), 2);
}

}  // namespace
}  // namespace combat_test
