// The hitscan shot of the own avatar's rifle at bots: range, scope and the long-range
// chance, the third-person shoulder and muzzle rules, tracers and impacts.
#include "CombatTestSupport.h"
#include "combat/weapons/LineTrail.h"
#include "core/ObjectPool.h"
#include "match/BattleController.h"

namespace combat_test {
namespace {

class HitscanTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    StartOfflineMatchWithLocalRecord();
  }
  static int Active(const char* name) {
    int count = 0;
    for (platform::Transform* t : platform::Object::FindObjectsOfType<platform::Transform>()) {
      if (t->GetGameObject().Name() == name) ++count;
    }
    return count;
  }
  static int Tracers() {
    int count = 0;
    for (LineTrail* trail : platform::Object::FindObjectsOfType<LineTrail>()) count += trail->IsActiveAndEnabled();
    return count;
  }
};

TEST_F(HitscanTest, RangeScopeAndTheLongRangeChance) {
  WeaponCommon* rifle = Arm("Weapon_0");  // range 40
  ASSERT_NE(rifle, nullptr);
  const struct {
    float distance;
    bool scope;
    const char* chance;
    bool hit;
  } cases[] = {
      {30, false, "0", true},   // within range: always
      {50, false, "1", true},   // between range and twice the range: by chance
      {50, false, "0", false},
      {85, false, "1", false},  // past twice the range: never cast that far
      {55, true, "0", true},    // scoped range 60
      {100, true, "1", true},   // scoped cast 120
      {125, true, "1", false},
  };
  for (const auto& c : cases) {
    BotController* bot = PlaceBot({0.0f, 1.5f, c.distance});
    world_.Step();
    SetConfig("HitChanceAtBigDistance", c.chance);
    rifle->ReInit();
    rifle->IsScopeEnabled = c.scope;
    rifle->DoDamage();
    EXPECT_EQ(bot->hp < 100.0f, c.hit) << c.distance << " scope " << c.scope << " chance " << c.chance;
    platform::Object::DestroyImmediate(&bot->GetGameObject());
  }
}

TEST_F(HitscanTest, AHitDrawsATracerAndAMissAlongTheView) {
  WeaponCommon* rifle = Arm("Weapon_0");
  ASSERT_NE(rifle, nullptr);
  BotController* bot = PlaceBot({0.0f, 1.5f, 20.0f});
  world_.Step();
  rifle->DoDamage();
  EXPECT_FLOAT_EQ(bot->hp, 90.0f);
  EXPECT_EQ(Tracers(), 1);
  world_.RunFor(0.2);  // 20 m at 220 m/s
  EXPECT_EQ(Tracers(), 0) << "back in the pool";
}

TEST_F(HitscanTest, InThirdPersonAHitBehindTheShoulderDoesNothing) {
  WeaponCommon* rifle = Arm("Weapon_0");
  ASSERT_NE(rifle, nullptr);
  avatar_->camera_mode = 2;
  BotController* behind = PlaceBot({0.0f, 1.5f, -10.0f});
  world_.Step();
  platform::RaycastHit hit;
  hit.point = {0.0f, 1.5f, -9.5f};
  hit.collider = behind->GetComponent<platform::Collider>();
  rifle->SendDamage(hit);
  EXPECT_FLOAT_EQ(behind->hp, 100.0f);
  EXPECT_EQ(Tracers(), 0);

  hit.point = {0.0f, 1.5f, 9.5f};  // in front: hurts
  rifle->SendDamage(hit);
  EXPECT_FLOAT_EQ(behind->hp, 90.0f);
  EXPECT_EQ(Tracers(), 1);
}

TEST_F(HitscanTest, AMuzzleInsideAWallMakesOnlyAWallImpact) {
  WeaponCommon* rifle = Arm("Weapon_0");
  ASSERT_NE(rifle, nullptr);
  avatar_->camera_mode = 2;
  rifle->_distanceToFlare = 1.0f;
  CountingPerk& perk = GiveCountingPerk(*rifle);
  PlaceWall({0.0f, 0.5f, 0.6f}, {3.0f, 1.0f, 0.2f});
  BotController* bot = PlaceBot({0.0f, 1.5f, 10.0f});
  rifle->SingleShootRoutine(false);
  EXPECT_FLOAT_EQ(bot->hp, 100.0f);
  EXPECT_EQ(Active("Bullet_Hole"), 1);
  EXPECT_EQ(perk.hitObstacleCalls, 1);
}

TEST_F(HitscanTest, NoImpactsOnLayer17AndRemoteCopiesReplayByTheFireRate) {
  WeaponCommon* rifle = Arm("Weapon_0");
  ASSERT_NE(rifle, nullptr);
  PlaceWall({0.0f, 1.5f, 10.0f}, {4.0f, 4.0f, 0.2f}, 17);
  rifle->DoDamage();
  EXPECT_EQ(Active("Bullet_Hole"), 0);
  EXPECT_EQ(Active("ShootParticlesSandSmall"), 0);

  // The same rifle replaying another client's shooting flag: one tracer per 0.1 s.
  rifle->Disarmed(avatar_->container.Get(), false);  // not in the own hand: the owner step rests
  avatar_->isShoot = true;
  rifle->rapid = 0.0f;
  int tracers = 0;
  for (int frame = 0; frame < 60; ++frame) {
    rifle->HandleNotMine();
    tracers += rifle->rapid > 0.09f;
    world_.Step();
  }
  EXPECT_NEAR(tracers, 10, 1);
}

}  // namespace
}  // namespace combat_test
