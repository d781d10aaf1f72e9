// Spheres: where a damaging and a healing one settle or bounce, and their passes once settled
// (damage to enemies once per character, heals to allies once per collider).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "ProjectileTestSupport.h"
#include "bots/BotController.h"
#include "combat/projectiles/SphereGrenade.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace combat_test {
namespace {

constexpr const char* kDamageSphereModel = "Whizzbangs/Sphere_Test";
constexpr const char* kHealSphereModel = "Whizzbangs/HealSphere_Test";

void BuildDamageSphere(platform::GameObject& root) { BuildBall<SphereGrenade>(root); }
// The ball is the same as the damaging one; only the flag differs, so a difference in behaviour
// between the two models comes from isHealth.
void BuildHealSphere(platform::GameObject& root) {
  BuildBall<SphereGrenade>(root);
  root.GetComponent<SphereGrenade>()->isHealth = true;
}

// The side is fixed by the receiver's type, so it does not depend on the match or its teams.
struct AllyReceiver : DamageGetter {
  bool IsEnemy() const override { return false; }
};

// A bot made of parts, each a 0.4 m box with its own receiver, at `at` + the part's offset.
BotController* PlaceBotOfParts(const glm::vec3& at, const std::vector<std::string>& parts, bool ally) {
  // The object is named Ally for both sides; what makes a bot friend or foe here is the receiver
  // chosen for its parts.
  platform::GameObject* bot = platform::GameObject::Create("Ally");
  bot->GetTransform().SetPosition(at);
  bot->SetLayer(9);
  auto* controller = bot->AddComponent<BotController>();
  controller->hp = controller->maxHP = 100.0f;
  controller->SetEnabled(false);  // a target dummy
  // Parts are stacked 0.5 m apart and are 0.4 m tall, which leaves a gap of 0.1 m: the first spans
  // -0.2 to 0.2, the second 0.3 to 0.7. They stay separate colliders, which the counts per
  // collider rely on.
  float y = 0.0f;
  for (const std::string& name : parts) {
    platform::GameObject* part = platform::GameObject::Create(name);
    part->GetTransform().SetParent(&bot->GetTransform(), false);
    part->GetTransform().SetLocalPosition({0.0f, y, 0.0f});
    // The parts carry the colliders, so the layer is set on them as well as on the root.
    part->SetLayer(9);
    part->AddComponent<platform::BoxCollider>(glm::vec3(0.4f));
    DamageGetter* dg = ally ? part->AddComponent<AllyReceiver>() : part->AddComponent<DamageGetter>();
    dg->SetDamageType(TypeDamage::PlayerBot);
    y += 0.5f;
  }
  return controller;
}

// The tests hang a sphere in the air, hand it a contact through Crush() and then read its body or
// the bots' hp. Calling Crush() directly fixes the speed and the moment of the contact, so results
// can be compared with exact numbers.
class SphereGrenadeTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    LoadProjectileItems();
    RegisterProjectileModels();
    Whizzbang::RegisterTemplate(kDamageSphereModel, BuildDamageSphere);
    Whizzbang::RegisterTemplate(kHealSphereModel, BuildHealSphere);
    StartOfflineMatchWithLocalRecord();
  }
  // A sphere of the zone grenade item (a pass every 0.5 s) hanging still at `at`.
  SphereGrenade* Sphere(bool healing, const glm::vec3& at, float damage) {
    auto* sphere = Throw<SphereGrenade>(healing ? kHealSphereModel : kDamageSphereModel, at, {0, 0, 0},
                                        "Weapon_261", damage);
    // A kinematic body does not fall, so the sphere waits where it was put until a test releases
    // it. A null sphere is passed on for the caller to assert.
    if (sphere) sphere->Rigidbody()->SetIsKinematic(true);
    return sphere;
  }
  // The sphere told of its contact with what lies below it while falling at 10 m/s.
  void LandOnWhatIsBelow(SphereGrenade& sphere) {
    const glm::vec3 from = sphere.GetTransform().Position();
    platform::RaycastHit hit;
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(platform::Physics::Raycast(from, {0, -1, 0}, &hit, 10.0f));
    // The body must be dynamic again before it gets a velocity, since Crush() works on a sphere in
    // flight.
    sphere.Rigidbody()->SetIsKinematic(false);
    sphere.Rigidbody()->SetVelocity({0, -10, 0});
    sphere.Crush(hit);
  }
};

TEST_F(SphereGrenadeTest, ADamagingSphereBouncesOffASlopeAHealingOneSticksBothSettleOnAFloor) {
  struct Case {
    bool healing;
    float tiltDegrees;
    bool settles;
  };
  // For a damaging sphere the limit lies between 25 degrees, where it settles, and 45, where it
  // bounces. A healing one sticks even to an upright wall.
  const Case cases[] = {{false, 45.0f, false}, {true, 45.0f, true}, {false, 0.0f, true},
                        {false, 25.0f, true},  {true, 90.0f, true}};
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "healing " << c.healing << " tilt " << c.tiltDegrees);
    platform::GameObject* ground = PlaceWall({x, 0, 0}, {3, 0.2f, 3});
    ground->GetTransform().SetRotation(glm::angleAxis(glm::radians(c.tiltDegrees), glm::vec3(0, 0, 1)));
    // The step lets physics take in the placed and turned box before the ray is cast.
    world_.Step();
    // Above the ground's centre; a wall (90 degrees) is met from its side.
    const glm::vec3 from = c.tiltDegrees == 90.0f ? glm::vec3(x + 2.0f, 0.5f, 0) : glm::vec3(x, 2.0f, 0);
    SphereGrenade* sphere = Sphere(c.healing, from, 5.0f);
    ASSERT_NE(sphere, nullptr);
    platform::RaycastHit hit;
    const glm::vec3 dir = c.tiltDegrees == 90.0f ? glm::vec3(-1, 0, 0) : glm::vec3(0, -1, 0);
    ASSERT_TRUE(platform::Physics::Raycast(from, dir, &hit, 10.0f));
    sphere->Rigidbody()->SetIsKinematic(false);
    sphere->Rigidbody()->SetVelocity(dir * 10.0f);
    sphere->Crush(hit);
    EXPECT_EQ(sphere->IsSettled(), c.settles);
    EXPECT_EQ(sphere->Rigidbody()->IsKinematic(), c.settles);
    EXPECT_EQ(sphere->Collider()->Enabled(), c.settles) << "a settled sphere can be shot";
    if (!c.settles) {
      // At 45 degrees the normal is about (-0.71, 0.71, 0), so a fall of (0, -10, 0) is reflected
      // to (-10, 0, 0) and halved to (-5, 0, 0).
      const glm::vec3 expected = glm::reflect(dir * 10.0f, hit.normal) * SphereGrenade::BounceFactor;
      EXPECT_LT(glm::length(sphere->Rigidbody()->Velocity() - expected), 1e-3f) << "reflected and halved";
    }
    // The next ground lies 10 m away, clear of the spheres left by earlier cases.
    x += 10.0f;
  }
}

TEST_F(SphereGrenadeTest, AnySphereBouncesOffACharacter) {
  for (bool healing : {false, true}) {
    const float x = healing ? 10.0f : 0.0f;
    // The box's top is level, and on level ground both kinds would settle. The bounce therefore
    // comes from meeting a character, not from the slope.
    PlaceBotOfParts({x, 1.0f, 0}, {"Body"}, true);
    world_.Step();
    SphereGrenade* sphere = Sphere(healing, {x, 3.0f, 0}, 5.0f);
    ASSERT_NE(sphere, nullptr);
    LandOnWhatIsBelow(*sphere);
    EXPECT_FALSE(sphere->IsSettled()) << "healing " << healing;
    EXPECT_LT(glm::length(sphere->Rigidbody()->Velocity() - glm::vec3(0, 5, 0)), 1e-3f);
  }
}

TEST_F(SphereGrenadeTest, AHealingSphereHealsAnAllyOncePerColliderEveryPassAndNoEnemy) {
  struct Case {
    float damage;
    std::vector<std::string> parts;
    // The sum over the colliders: Body and Legs at 10 each give 20, while Body and head give 10 +
    // 20 = 30, as the head counts double.
    float healedPerPass;
  };
  // A heal of 1 stays a heal (it is no stand-in for the sphere's Damage).
  const Case cases[] = {{10.0f, {"Body", "Legs"}, 20.0f}, {10.0f, {"Body", DamageGetter::HeadName}, 30.0f},
                        {1.0f, {"Body", "Legs"}, 2.0f}};
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "damage " << c.damage << " healed " << c.healedPerPass);
    PlaceWall({x, 0, 0}, {3, 0.2f, 3});
    // Ally and enemy stand at the same distance on either side, so distance cannot be why the
    // enemy gets nothing.
    BotController* ally = PlaceBotOfParts({x + 1.0f, 0.5f, 0}, c.parts, true);
    BotController* enemy = PlaceBotOfParts({x - 1.0f, 0.5f, 0}, {"Body"}, false);
    // A start of 20 leaves room below the maximum of 100: the largest case ends at 20 + 2 * 30 =
    // 80. The enemy starts at 50 so that a wrong heal would show.
    ally->hp = 20.0f;
    enemy->hp = 50.0f;
    world_.Step();
    SphereGrenade* sphere = Sphere(true, {x, 1.0f, 0}, c.damage);
    ASSERT_NE(sphere, nullptr);
    LandOnWhatIsBelow(*sphere);
    ASSERT_TRUE(sphere->IsSettled());
    EXPECT_FLOAT_EQ(ally->hp, 20.0f + c.healedPerPass) << "the first pass at once";
    // Long enough for the pass at 0.5 s and too short for the one at 1.0 s.
    world_.RunFor(0.55);
    EXPECT_FLOAT_EQ(ally->hp, 20.0f + 2.0f * c.healedPerPass) << "a pass every 0.5 s";
    EXPECT_FLOAT_EQ(enemy->hp, 50.0f);
    // Ends this sphere's passes before the next case is set up.
    sphere->Death();
    x += 20.0f;
  }
}

TEST_F(SphereGrenadeTest, ADamagingSphereHurtsEachEnemyOncePerPassUntilItsDeath) {
  PlaceWall({0, 0, 0}, {3, 0.2f, 3});
  // Two parts would take 10 if hits were counted per collider; the expected loss per pass is 5.
  BotController* enemy = PlaceBotOfParts({1.0f, 0.5f, 0}, {"Body", "Legs"}, false);
  world_.Step();
  SphereGrenade* sphere = Sphere(false, {0, 1.0f, 0}, 5.0f);
  ASSERT_NE(sphere, nullptr);
  LandOnWhatIsBelow(*sphere);
  ASSERT_TRUE(sphere->IsSettled());
  EXPECT_FLOAT_EQ(enemy->hp, 95.0f) << "one hit per character, no falloff";
  world_.RunFor(0.55);
  EXPECT_FLOAT_EQ(enemy->hp, 90.0f);
  sphere->Death();  // its own blast of 5 too
  EXPECT_FLOAT_EQ(enemy->hp, 85.0f);
  // At one pass per 0.5 s, this span would hold two more if the sphere were still running.
  world_.RunFor(1.2);
  EXPECT_FLOAT_EQ(enemy->hp, 85.0f) << "no pass after its death";
}

TEST_F(SphereGrenadeTest, AnOffsetMovesTheCentreOfTheDamagePasses) {
  PlaceWall({0, 0, 0}, {3, 0.2f, 3});
  BotController* enemy = PlaceBotOfParts({6.0f, 0.5f, 0}, {"Body"}, false);
  world_.Step();
  SphereGrenade* sphere = Sphere(false, {0, 1.0f, 0}, 5.0f);
  ASSERT_NE(sphere, nullptr);
  // The enemy is 6 m away and the offset moves the centre 5 m towards it, leaving about 1 m. It is
  // set before landing because the first pass runs within Crush().
  sphere->CollidersOffset = {5.0f, 0, 0};
  LandOnWhatIsBelow(*sphere);
  EXPECT_FLOAT_EQ(enemy->hp, 95.0f) << "reached through the offset";
  sphere->Death();
}

TEST_F(SphereGrenadeTest, AnItemWithoutAPositivePeriodRunsAPassEverySecondNotEveryFrame) {
  auto* sphere = Throw<SphereGrenade>(kDamageSphereModel, {0, 5, 0}, {0, 0, 0}, "Weapon_9", 5.0f);
  ASSERT_NE(sphere, nullptr);
  EXPECT_FLOAT_EQ(sphere->TimeForDamage(), SphereGrenade::DefaultTimeForDamage);
  EXPECT_TRUE(log_.Contains("gives no positive RapidDamage"));
  // Giving the same sphere another item replaces the fallback period with that item's own, so the
  // default does not stick.
  sphere->SetWeapon("Weapon_261", 5.0f, sphere->LayerzToHit);
  EXPECT_FLOAT_EQ(sphere->TimeForDamage(), 0.5f);
}

}  // namespace
}  // namespace combat_test
