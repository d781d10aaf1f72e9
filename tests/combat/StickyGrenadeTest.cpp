// Sticky grenades: the cannonball's fan of flak arrows (the same on every client from the one
// call, a forged call making nothing), the arrows' bounces, sticking and damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "ProjectileTestSupport.h"
#include "combat/CannonGrenade.h"
#include "combat/projectiles/FlackArrow.h"
#include "combat/projectiles/MineGrenade.h"
#include "combat/projectiles/WhizzbangDamageGetter.h"
#include "platform/physics/Rigidbody.h"

namespace combat_test {
namespace {

// The cannon and mine models are registered with Whizzbang and made through Throw(). The flak
// model is a plain resource, which the cannon finds by the name in its bullet field.
constexpr const char* kCannonModel = "Whizzbangs/Cannon_Test";
constexpr const char* kFlakModel = "Flak_Test";

// A flak arrow without gravity (its flight is a straight line between contacts) and with
// two bounces; its visual child stays in what it sticks to. The arrows of a burst start at
// one point: they are on a layer their sweeps pass through.
constexpr int kFlakLayer = 21;
void BuildFlak(platform::GameObject& root) {
  root.SetLayer(kFlakLayer);
  root.AddComponent<platform::SphereCollider>(0.02f);
  root.AddComponent<platform::Rigidbody>()->SetUseGravity(false);
  // The mask has each bit set but the flak layer's own, so arrows starting at one point do not hit
  // one another.
  root.AddComponent<DontGoThroughThings>()->layerMask = ~(1u << kFlakLayer);
  auto* arrow = root.AddComponent<FlackArrow>();
  arrow->numbounce = 2;
  platform::GameObject* visual = platform::GameObject::Create("Arrow");
  visual->GetTransform().SetParent(&root.GetTransform(), false);
  arrow->arrow = visual;
}

void BuildCannon(platform::GameObject& root) {
  BuildBall<CannonGrenade>(root);
  auto* cannon = root.GetComponent<CannonGrenade>();
  cannon->bullet = kFlakModel;
  // Each accepted burst is expected to make exactly this many arrows; the size checks in the tests
  // depend on it.
  cannon->numArrows = 6;
}

constexpr const char* kMineModel = "Whizzbangs/Mine_Test";

// A mine that can be set off (a receiver on its ball) with a trigger of radius 2 on its own
// small kinematic body, on the zone layer.
void BuildMine(platform::GameObject& root) {
  BuildBall<MineGrenade>(root);
  root.AddComponent<WhizzbangDamageGetter>();
  // The checker refers to the trigger that AddTriggerZone() builds on the mine, through which a
  // character coming near is noticed.
  root.GetComponent<MineGrenade>()->ColliderChecker = AddTriggerZone(root);
}

// A character on the player's side.
struct TeammateReceiver : DamageGetter {
  bool IsEnemy() const override { return false; }
};
// A solid box 1 m wide and 3 m tall on the same layer as the bots' parts elsewhere, so what sets
// it apart from an enemy is its receiver's answer to IsEnemy().
platform::GameObject* PlaceTeammate(const glm::vec3& at) {
  platform::GameObject* mate = platform::GameObject::Create("Mate");
  mate->GetTransform().SetPosition(at);
  mate->SetLayer(9);
  mate->AddComponent<platform::BoxCollider>(glm::vec3(1.0f, 3.0f, 1.0f));
  mate->AddComponent<TeammateReceiver>()->SetDamageType(TypeDamage::PlayerBot);
  return mate;
}

// Cannonballs and mines are thrown through the fixture and mostly given their contacts by hand.
// NewArrows() tells one burst from the next by remembering the arrows it has already returned.
class StickyGrenadeTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    LoadProjectileItems();
    RegisterProjectileModels();
    Whizzbang::RegisterTemplate(kCannonModel, BuildCannon);
    Whizzbang::RegisterTemplate(kMineModel, BuildMine);
    platform::Resources::RegisterTemplate(kFlakModel, BuildFlak);
    StartOfflineMatchWithLocalRecord();
  }
  CannonGrenade* Cannon(const glm::vec3& at) {
    return Throw<CannonGrenade>(kCannonModel, at, {0, 0, 0}, "Weapon_261", 10.0f);
  }
  // The velocities of the arrows made since the last call, in creation order.
  std::vector<glm::vec3> NewArrows() {
    // Call it after each burst that is to be looked at alone; otherwise the next call returns the
    // arrows of both together.
    std::vector<glm::vec3> velocities;
    for (FlackArrow* arrow : platform::Object::FindObjectsOfType<FlackArrow>()) {
      if (std::find(seen_.begin(), seen_.end(), arrow) != seen_.end()) continue;
      seen_.push_back(arrow);
      velocities.push_back(arrow->GetComponent<platform::Rigidbody>()->Velocity());
    }
    return velocities;
  }
  // A mine of Damage 30 hanging still at `at`.
  MineGrenade* Mine(const glm::vec3& at, const glm::vec3& velocity = glm::vec3(0.0f)) {
    auto* mine = Throw<MineGrenade>(kMineModel, at, velocity, "Weapon_261", 30.0f);
    // Only a mine thrown without speed is held in the air; one with a velocity stays dynamic and
    // flies.
    if (mine && velocity == glm::vec3(0.0f)) mine->Rigidbody()->SetIsKinematic(true);
    return mine;
  }
  // Frames until the condition holds, at most `seconds` of game time.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame and once more after the last, so a change in the
    // final frame still counts.
    for (double t = 0.0; t < seconds; t += world_.FrameSeconds()) {
      if (done()) return true;
      world_.Step();
    }
    return done();
  }
  // Arrows already reported by NewArrows(). The pointers are only compared, so entries for arrows
  // that have since ended do no harm.
  std::vector<FlackArrow*> seen_;
};

TEST_F(StickyGrenadeTest, ACannonballOnAWallAfterHalfASecondBurstsAt110TheSameOnEveryClient) {
  CannonGrenade* cannon = Cannon({0, 50, 0});
  ASSERT_NE(cannon, nullptr);
  cannon->Rigidbody()->SetIsKinematic(true);  // it hangs in the air until it is told of its contact
  // The burst's angle depends on the time in flight, so the ball must have flown for just over
  // half a second before its contact.
  world_.RunFor(0.55);
  EXPECT_EQ(cannon->angle, 110);

  PlaceWall({0, 50, 3}, {10, 10, 0.2f});
  world_.Step();
  cannon->Rigidbody()->SetIsKinematic(false);
  // A little sideways speed keeps the reflected direction off the wall's normal.
  cannon->Rigidbody()->SetVelocity({0.3f, 0.2f, 10.0f});
  platform::RaycastHit hit;
  ASSERT_TRUE(platform::Physics::Raycast({0, 50, 0}, {0, 0, 1}, &hit, 10.0f));
  cannon->Crush(hit);
  // The owner's arrows are collected before any copy bursts, or they would be mixed with the
  // copies' arrows.
  const std::vector<glm::vec3> owners = NewArrows();
  ASSERT_EQ(owners.size(), 6u);
  EXPECT_GT(glm::length(owners[0] - owners[1]), 0.1f) << "a fan, not one line";
  for (const glm::vec3& v : owners) EXPECT_LT(v.z, 0.0f) << "reflected off the wall";
  EXPECT_EQ(cannon->bursts, 1);
  EXPECT_TRUE(cannon->Rigidbody()->IsKinematic()) << "stuck to the wall";

  // Two other clients' copies told by the one call, as it travels (cut to two decimals).
  const auto start = CannonGrenade::Cut(cannon->lastBurstStart);
  // Start and direction both lose digits here. That is why a copy is compared with the owner to
  // within 0.05, while the two copies, fed the same numbers, must match exactly.
  const auto direction = CannonGrenade::Cut(cannon->lastBurstDirection);
  std::vector<std::vector<glm::vec3>> copies;
  for (int client = 0; client < 2; ++client) {
    // The copies hang at different places, away from the owner's ball, so equal arrows show that
    // the burst follows the call's arguments and not the copy's position.
    CannonGrenade* copy = Cannon({5.0f * (client + 1), 60, 0});
    ASSERT_NE(copy, nullptr);
    copy->CreateArrowsToOther(start, direction, cannon->angle, 2);
    copies.push_back(NewArrows());
    ASSERT_EQ(copies.back().size(), 6u);
  }
  for (size_t i = 0; i < owners.size(); ++i) {
    EXPECT_EQ(copies[0][i], copies[1][i]) << "arrow " << i;
    EXPECT_LT(glm::length(copies[0][i] - owners[i]), 0.05f) << "arrow " << i;
  }
  // A second contact of the same ball must not add to the count.
  cannon->Crush(hit);
  EXPECT_EQ(cannon->bursts, 1) << "one burst per ball";
}

TEST_F(StickyGrenadeTest, WithNoSpreadEveryArrowFollowsTheDirection) {
  // The vector (3, 6, -6) passed below is this direction at length 9, so the check also shows that
  // the heading comes back at unit length: (1/3, 2/3, -2/3).
  const glm::vec3 d = glm::normalize(glm::vec3(1.0f, 2.0f, -2.0f));
  // The offsets reach down to -1 on each axis; with a spread of 0 they must have no effect at all.
  for (const glm::vec3& r : {glm::vec3(-1.0f), glm::vec3(0.9f, -0.3f, 0.0f), glm::vec3(0.0f)}) {
    EXPECT_LT(glm::length(CannonGrenade::ArrowHeading({3.0f, 6.0f, -6.0f}, r, 0) - d), 1e-5f);
  }
}

TEST_F(StickyGrenadeTest, AForgedBurstWithASpreadOrLifeOutOfRangeMakesNothing) {
  CannonGrenade* copy = Cannon({0, 60, 0});
  ASSERT_NE(copy, nullptr);
  // Start and direction are valid, so only the spread or the life can cause a refusal.
  const CannonGrenade::VectorData start{0, 60, 0};
  const CannonGrenade::VectorData up{0, 1, 0};
  // Each of the four calls breaks one bound and keeps the other value valid: spread too large,
  // spread negative, life too large, life negative.
  copy->CreateArrowsToOther(start, up, 20000, 2);
  copy->CreateArrowsToOther(start, up, -5, 2);
  copy->CreateArrowsToOther(start, up, 90, 30000);
  copy->CreateArrowsToOther(start, up, 90, -1);
  EXPECT_TRUE(NewArrows().empty());
  EXPECT_EQ(copy->bursts, 0);
  // The same copy still bursts afterwards, so the refused calls have not used up its single burst.
  copy->CreateArrowsToOther(start, up, 90, 2);
  EXPECT_EQ(NewArrows().size(), 6u);
}

TEST_F(StickyGrenadeTest, AFlakArrowWithTwoBouncesBouncesTwiceBetweenWallsAndSticksTheThirdTime) {
  // The walls are 0.2 m thick, so their inner faces are at z = 1.9 and z = -1.9.
  PlaceWall({0, 5, 2}, {10, 10, 0.2f});
  PlaceWall({0, 5, -2}, {10, 10, 0.2f});
  platform::GameObject* object = platform::Resources::Instantiate(kFlakModel, glm::vec3(0, 5, 0), glm::quat(1, 0, 0, 0));
  ASSERT_NE(object, nullptr);
  auto* arrow = object->GetComponent<FlackArrow>();
  // The arrow is made without a cannon, so the test fills in owner and life itself. A life of 5 s
  // outlasts the 0.72 s of flight.
  arrow->isMine = true;
  arrow->life = 5.0f;
  object->GetComponent<platform::Rigidbody>()->SetVelocity({0, 0, 20});
  // At 20 m/s the first face, 1.9 m away, is met after about 0.095 s, so 0.12 s covers one contact
  // and not the second.
  world_.RunFor(0.12);
  EXPECT_EQ(arrow->numbounce, 1);
  EXPECT_FALSE(arrow->IsStuck());
  EXPECT_LT(object->GetComponent<platform::Rigidbody>()->Velocity().z, 0.0f);
  // The remaining contacts follow: the far wall takes the last bounce, and the arrow sticks at the
  // next one.
  world_.RunFor(0.6);
  EXPECT_EQ(arrow->numbounce, 0);
  EXPECT_TRUE(arrow->IsStuck());
  EXPECT_NEAR(std::abs(object->GetTransform().Position().z), 1.9f, 0.05f) << "on a wall's face";
}

TEST_F(StickyGrenadeTest, AnOwnFlakArrowHurtsTheBotItMeetsOthersOnlyBounceAndAllEndByTheirLife) {
  BotController* bot = PlaceBot({0, 1.5f, 3});
  world_.Step();
  std::vector<FlackArrow*> arrows;
  // The own arrow is made first, so it is arrows[0] below. Both start at one point with one
  // velocity and differ only in isMine.
  for (bool mine : {true, false}) {
    platform::GameObject* object = platform::Resources::Instantiate(kFlakModel, glm::vec3(0, 1.5f, 0), glm::quat(1, 0, 0, 0));
    ASSERT_NE(object, nullptr);
    auto* arrow = object->GetComponent<FlackArrow>();
    arrow->isMine = mine;
    arrow->damage = 25.0f;
    arrow->life = 1.0f;
    object->GetComponent<platform::Rigidbody>()->SetVelocity({0, 0, 20});
    arrows.push_back(arrow);
  }
  world_.RunFor(0.3);
  // The bot loses 25 of its 100 once; a hit from the second arrow would have left 50.
  EXPECT_FLOAT_EQ(bot->hp, 75.0f) << "the own arrow only";
  EXPECT_TRUE(arrows[0]->IsStuck());
  EXPECT_FALSE(arrows[1]->IsStuck());
  EXPECT_EQ(arrows[1]->numbounce, 1);
  // By now 1.8 s have passed against a life of 1 s. The pointers in arrows must not be used after
  // this run.
  world_.RunFor(1.5);
  EXPECT_TRUE(platform::Object::FindObjectsOfType<FlackArrow>().empty());
}

TEST_F(StickyGrenadeTest, AMineThrownOntoAnEnemyExplodesAtOnceOntoATeammateItBouncesAtHalfSpeed) {
  BotController* enemy = PlaceBot({0, 1.5f, 6});
  world_.Step();
  // The mine flies by itself here: 6 m at 30 m/s takes about 0.2 s, well within the limit of 1 s.
  MineGrenade* mine = Mine({0, 1.5f, 0}, {0, 0, 30});
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(RunUntil([&] { return mine->IsAlreadyDestroyed(); }, 1.0));
  EXPECT_FLOAT_EQ(enemy->hp, 70.0f) << "the full Damage, no falloff";

  // This half plays 10 m to the side, away from the first enemy.
  PlaceTeammate({10, 1.5f, 6});
  world_.Step();
  MineGrenade* bouncing = Mine({10, 1.5f, 0});
  ASSERT_NE(bouncing, nullptr);
  bouncing->Rigidbody()->SetIsKinematic(false);
  bouncing->Rigidbody()->SetVelocity({0, 0, 20});
  platform::RaycastHit hit;
  // The ray starts at z = 4, in front of the mine hanging at z = 0, so it cannot hit the mine
  // itself. The teammate's near face is at z = 5.5.
  ASSERT_TRUE(platform::Physics::Raycast({10, 1.5f, 4}, {0, 0, 1}, &hit, 5.0f));
  bouncing->Crush(hit);
  EXPECT_FALSE(bouncing->IsAlreadyDestroyed());
  // The speed of 20 towards the teammate is reflected to -20 and halved to -10.
  EXPECT_LT(glm::length(bouncing->Rigidbody()->Velocity() - glm::vec3(0, 0, -10)), 1e-3f);
}

TEST_F(StickyGrenadeTest, AMinesBlastSetsOffNoOtherMineAGrenadesDoes) {
  MineGrenade* first = Mine({0, 10, 0});
  // The mines are 1 m apart, as far as the grenade will be from the second one, so the different
  // outcome comes from the kind of blast and not from the distance.
  MineGrenade* second = Mine({1, 10, 0});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  world_.Step();
  first->Death();
  EXPECT_TRUE(first->IsAlreadyDestroyed());
  EXPECT_FALSE(second->IsAlreadyDestroyed());

  Grenade* grenade = Throw<Grenade>(kGrenadeModel, {1, 11, 0}, {0, 0, 0}, "Weapon_260", 100.0f);
  ASSERT_NE(grenade, nullptr);
  // Held still so that it goes off exactly where it was placed.
  grenade->Rigidbody()->SetIsKinematic(true);
  world_.Step();
  grenade->Death();
  EXPECT_TRUE(second->IsAlreadyDestroyed());
}

TEST_F(StickyGrenadeTest, AnEnemyEnteringALyingMinesTriggerSetsItOffATeammateDoesNot) {
  MineGrenade* mine = Mine({0, 1.5f, 0});
  ASSERT_NE(mine, nullptr);
  world_.Step();
  // The teammate is 1 m away, inside the trigger's radius of 2, so it does enter the zone and is
  // passed over for its side.
  PlaceTeammate({1, 1.5f, 0});
  world_.RunFor(0.2);
  EXPECT_FALSE(mine->IsAlreadyDestroyed()) << "a teammate sets nothing off";
  // The enemy is as near as the teammate, on the other side. The mine's 30 takes it from 100 to
  // 70.
  BotController* enemy = PlaceBot({-1, 1.5f, 0});
  ASSERT_TRUE(RunUntil([&] { return mine->IsAlreadyDestroyed(); }, 0.5));
  EXPECT_FLOAT_EQ(enemy->hp, 70.0f);
}

}  // namespace
}  // namespace combat_test
