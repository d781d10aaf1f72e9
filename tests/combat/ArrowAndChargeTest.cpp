// Arrows stick and hurt once, leeches drain a twentieth of their damage a second, and the
// rolling charge picks ever closer targets, drives with a torque that falls with speed and
// explodes next to its target.
#include <glm/geometric.hpp>

#include "ProjectileTestSupport.h"
#include "bots/training/PFT_DamageGetter.h"
#include "combat/projectiles/Arrow.h"
#include "combat/projectiles/DamageTimer.h"
#include "combat/projectiles/HamsterController.h"
#include "combat/projectiles/Leech.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace combat_test {
namespace {

// SetUp registers a builder under each of these names, and Throw asks for the projectile by the
// same name.
constexpr const char* kArrowModel = "Whizzbangs/Arrow_Test";
constexpr const char* kLeechModel = "Whizzbangs/Leech_Test";
constexpr const char* kChargeModel = "Whizzbangs/Charge_Test";

// The leech's drain runs as a task on the DamageTimer, so the component has to sit on the same
// object; the leech test reads its task count at the end.
void BuildLeech(platform::GameObject& root) {
  BuildBall<Leech>(root);
  root.AddComponent<DamageTimer>();
}

// The wheel sits on a child object so that it moves with the charge. The pointer must be set here
// because braking goes through _wheelCollider, and the tests read the brake torque from it.
void BuildCharge(platform::GameObject& root) {
  BuildBall<HamsterController>(root);
  platform::GameObject* wheel = platform::GameObject::Create("Wheel");
  wheel->GetTransform().SetParent(&root.GetTransform(), false);
  root.GetComponent<HamsterController>()->_wheelCollider = wheel->AddComponent<platform::WheelCollider>(0.1f);
}

class ArrowAndChargeTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    LoadProjectileItems();
    RegisterProjectileModels();
    Whizzbang::RegisterTemplate(kArrowModel, BuildBall<Arrow>);
    Whizzbang::RegisterTemplate(kLeechModel, BuildLeech);
    Whizzbang::RegisterTemplate(kChargeModel, BuildCharge);
    StartOfflineMatchWithLocalRecord();
  }

  // A charge launched at the point that stays where it is.
  HamsterController* PlaceCharge(const glm::vec3& at) {
    // No speed and 100 damage. Being kinematic, the body is not moved by gravity or by the wheel,
    // so the distances in the tests stay exact. A failed throw comes back as null, which the
    // callers check before use.
    auto* charge = Throw<HamsterController>(kChargeModel, at, glm::vec3(0.0f), "Weapon_260", 100.0f);
    if (charge) charge->Rigidbody()->SetIsKinematic(true);
    return charge;
  }
};

TEST_F(ArrowAndChargeTest, AnArrowFliesStraightSticksInItsTargetAndHurtsOnce) {
  BotController* bot = PlaceBot({0, 1, 8});
  world_.Step();
  // From z = 1 at speed 30 the bot at z = 8 is reached in about a quarter of a second, so the run
  // of one second covers the hit and leaves time for a wrong second one. 100 - 25 leaves 75.
  auto* arrow = Throw<Arrow>(kArrowModel, {0, 1, 1}, {0, 0, 30}, "Weapon_9", 25.0f);
  ASSERT_NE(arrow, nullptr);
  EXPECT_FALSE(arrow->Rigidbody()->UseGravity());
  world_.RunFor(1.0);
  EXPECT_FLOAT_EQ(bot->hp, 75.0f);
  EXPECT_EQ(arrow->GetTransform().Parent(), &bot->GetTransform());
  EXPECT_FALSE(arrow->IsAlreadyDestroyed()) << "it stays stuck until its end";
  // Moving the bot by 3 along x shows that the arrow is carried as its child, and the further
  // second shows that contact while stuck costs no more health.
  bot->GetTransform().SetPosition({3, 1, 8});
  world_.RunFor(1.0);
  EXPECT_FLOAT_EQ(bot->hp, 75.0f);
  EXPECT_NEAR(arrow->GetTransform().Position().x, 3.0f, 1e-4f) << "it moves with what it stuck in";
}

TEST_F(ArrowAndChargeTest, ALeechDrainsTwoASecondFromOneSecondAfterItSticksUntilTheVictimDies) {
  BotController* bot = PlaceBot({0, 1, 4});
  world_.Step();
  auto* leech = Throw<Leech>(kLeechModel, {0, 1, 1}, {0, 0, 30}, "Weapon_9", 40.0f);
  ASSERT_NE(leech, nullptr);
  // Steps frame by frame until the health first changes, so the times below count from the frame
  // of the hit. The lambda also demands that this first change is exactly the direct damage, 100 -
  // 40 = 60; after 60 frames without a hit it fails.
  ASSERT_TRUE([&] {
    for (int frame = 0; frame < 60 && bot->hp == 100.0f; ++frame) world_.Step();
    return bot->hp == 60.0f;
  }());
  // The drain is 40 / 20 = 2 per tick. At 0.9 s none has come, at 1.1 s one (58), and at 3.1 s
  // three (54). The checks lie a tenth of a second off the ticks so that frame rounding cannot
  // decide them.
  world_.RunFor(0.9);
  EXPECT_FLOAT_EQ(bot->hp, 60.0f);
  world_.RunFor(0.2);
  EXPECT_FLOAT_EQ(bot->hp, 58.0f);
  world_.RunFor(2.0);
  EXPECT_FLOAT_EQ(bot->hp, 54.0f);
  // Exactly one tick's worth of health is left, so the tick due at 4 s kills.
  bot->hp = 2.0f;
  world_.RunFor(1.0);
  EXPECT_EQ(bot->state, BotState::DEAD);
  world_.RunFor(1.0);
  EXPECT_EQ(leech->damageTimer()->RunningTaskCount(), 0u) << "a dead victim ends the drain";
}

// FindPlayer is called directly, so no timed search has to be awaited. The distances are 30 for
// the first bot, 35 for the second, 5 for the dead one and 10 for the last; only the last beats
// the current target.
TEST_F(ArrowAndChargeTest, TheChargeOnlyEverSwitchesToACloserTarget) {
  HamsterController* charge = PlaceCharge({0, 1, 0});
  ASSERT_NE(charge, nullptr);
  EXPECT_FLOAT_EQ(charge->_wheelCollider->BrakeTorque(), HamsterController::IdleBrakeTorque);
  BotController* first = PlaceBot({30, 1, 0});
  charge->FindPlayer();
  EXPECT_EQ(charge->Target(), &first->GetTransform());
  // Finding a target releases the brake that holds an idle charge.
  EXPECT_FLOAT_EQ(charge->_wheelCollider->BrakeTorque(), 0.0f);
  PlaceBot({0, 1, 35});
  charge->FindPlayer();
  EXPECT_EQ(charge->Target(), &first->GetTransform());
  BotController* dead = PlaceBot({5, 1, 0});
  dead->state = BotState::DEAD;
  charge->FindPlayer();
  EXPECT_EQ(charge->Target(), &first->GetTransform()) << "dead bots are no candidates";
  BotController* close = PlaceBot({-10, 1, 0});
  charge->FindPlayer();
  EXPECT_EQ(charge->Target(), &close->GetTransform());
}

TEST_F(ArrowAndChargeTest, InTrainingTheChargeAlsoHuntsTheShootingTargetsStillStanding) {
  // Builds a shooting target of the given type and returns its receiver, through which the test
  // can hide the object or compare its transform.
  auto place = [](const glm::vec3& at, Training::PFT_DamageGetter::Type type) {
    platform::GameObject* object = platform::GameObject::Create("Target");
    object->GetTransform().SetPosition(at);
    object->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    auto* receiver = object->AddComponent<Training::PFT_DamageGetter>();
    receiver->type = type;
    return receiver;
  };
  using Type = Training::PFT_DamageGetter::Type;
  HamsterController* charge = PlaceCharge({0, 1, 0});
  ASSERT_NE(charge, nullptr);
  BotController* bot = PlaceBot({30, 1, 0});
  // At distance 10 this target is nearer than the bot at 30. The sergeant at 4 and the hidden
  // fairy target at 3 are nearer still, so either would win if it were wrongly counted.
  auto* target = place({0, 1, 10}, Type::TargetSarge);
  place({0, 1, -4}, Type::Sarge);  // the sergeant himself is no target
  place({3, 1, 0}, Type::TargetFairy)->GetGameObject().SetActive(false);  // destroyed: hidden
  charge->FindPlayer();
  EXPECT_EQ(charge->Target(), &bot->GetTransform()) << "outside training the targets are no candidates";
  ModeController::isTraining = true;
  charge->FindPlayer();
  EXPECT_EQ(charge->Target(), &target->GetTransform());
}

TEST_F(ArrowAndChargeTest, MotorTorqueIsFullUpToSpeedThreeAndZeroFromFour) {
  // Speed 3 still gives the full 50 and speed 4 already gives 0; halfway between them, 3.5 gives
  // half, 25.
  const struct {
    float speed, torque;
  } cases[] = {{0.0f, 50.0f}, {2.0f, 50.0f}, {3.0f, 50.0f}, {3.5f, 25.0f}, {4.0f, 0.0f}, {9.0f, 0.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(HamsterController::MotorTorqueAt(c.speed), c.torque) << c.speed;
}

TEST_F(ArrowAndChargeTest, TheChargeExplodesOnlyWithinItsDetonationDistance) {
  BotController* bot = PlaceBot({0, 1, 5});
  HamsterController* charge = PlaceCharge({0, 1, 0});
  ASSERT_NE(charge, nullptr);
  world_.RunFor(1.2);  // the first search, after 1 s
  ASSERT_EQ(charge->Target(), &bot->GetTransform());
  // The bot is moved because the charge is held still. The distances 2.2 and 1.9 enclose the
  // limit: the first must leave the charge whole, the second must set it off.
  bot->GetTransform().SetPosition({0, 1, 2.2f});
  world_.RunFor(0.2);
  EXPECT_FALSE(charge->IsAlreadyDestroyed());
  EXPECT_FLOAT_EQ(bot->hp, 100.0f);
  bot->GetTransform().SetPosition({0, 1, 1.9f});
  world_.RunFor(0.1);
  EXPECT_TRUE(charge->IsAlreadyDestroyed());
  // Only some loss is asked for, since the full damage is expected just within 1 unit and the bot
  // stands at 1.9.
  EXPECT_LT(bot->hp, 100.0f);
}

TEST_F(ArrowAndChargeTest, WithoutCandidatesTheChargeStaysBrakedAndTurnsOnceASecond) {
  // The turns are random; a fixed seed makes them the same in every run.
  HamsterController::SeedRandom(3);
  HamsterController* charge = PlaceCharge({0, 1, 0});
  ASSERT_NE(charge, nullptr);
  const glm::vec3 heading = charge->GetTransform().Forward();
  world_.RunFor(0.9);
  EXPECT_NEAR(glm::dot(charge->GetTransform().Forward(), heading), 1.0f, 1e-5f);
  world_.RunFor(2.2);
  // By 3.1 s several turns are due. A dot product of 0.99999 corresponds to roughly a quarter of a
  // degree, so even a small net turn passes while rounding noise does not.
  EXPECT_LT(glm::dot(charge->GetTransform().Forward(), heading), 0.99999f);
  EXPECT_NEAR(charge->GetTransform().Forward().y, 0.0f, 1e-5f) << "only yaw";
  EXPECT_FALSE(charge->isPlayerExist());
  EXPECT_FLOAT_EQ(charge->_wheelCollider->BrakeTorque(), HamsterController::IdleBrakeTorque);
}

TEST_F(ArrowAndChargeTest, AChargeHuntingTheLocalPlayerOfflineHurtsOnlyThatPlayer) {
  // With 200 health and no armor the whole hit shows in the health, and the player survives it:
  // 200 - 100 = 100.
  GlobalVariables::maxPlayerHealth = GlobalVariables::playerHealth = 200.0f;
  GlobalVariables::playerArmor = 0.0f;
  BotController* bot = PlaceBot({1, 1, 1});
  HamsterController* charge = PlaceCharge({0, 1, 40});
  ASSERT_NE(charge, nullptr);
  // Has to be set before the first search at 1 s, which otherwise would look for bots.
  charge->AttackMyPlayer = true;
  world_.RunFor(1.2);
  ASSERT_EQ(charge->Target(), &avatar_->GetTransform()) << "its own avatar is the candidate, no bot";
  // Half a unit above the avatar's position is inside both the detonation distance and the range
  // of full damage.
  charge->GetTransform().SetPosition(avatar_->GetTransform().Position() + glm::vec3(0.0f, 0.5f, 0.0f));
  world_.RunFor(0.1);
  ASSERT_TRUE(charge->IsAlreadyDestroyed());
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 100.0f) << "the whole 100 within 1 unit";
  EXPECT_FLOAT_EQ(bot->hp, 100.0f);
}

}  // namespace
}  // namespace combat_test
