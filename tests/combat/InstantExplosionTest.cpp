// The perks' instant explosion: blown up at once at the point with the request's numbers,
// and a request's own radius not kept by the pooled object for the next one.
#include <gtest/gtest.h>

#include "ProjectileTestSupport.h"
#include "combat/Weapon.h"
#include "combat/perks/PerkExplosion.h"
#include "combat/projectiles/InstantExplosion.h"

namespace combat_test {
namespace {

class InstantExplosionTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    LoadProjectileItems();
    RegisterProjectileModels();
    StartOfflineMatchWithLocalRecord();
  }
};

TEST_F(InstantExplosionTest, ExplodesAtOnceWithTheRequestsDamageAndRadiusAndKeepsNoRadiusForTheNext) {
  BotController* near = PlaceBot({20, 1.5f, 0}, "Near");
  BotController* far = PlaceBot({22.5f, 1.5f, 0}, "Far");
  world_.Step();
  PerkExplosionRequest small;
  small.point = {20, 1.5f, 0};
  small.damage = 40.0f;
  small.layers = Weapon::GetDefaultLayerMask();
  small.radius = 1.0f;
  small.visual = InstantExplosion::BallVisual;
  ASSERT_TRUE(PerkExplosion::Spawn(small));
  EXPECT_FLOAT_EQ(near->hp, 60.0f);
  EXPECT_FLOAT_EQ(far->hp, 100.0f) << "outside the request's radius of 1";

  PerkExplosionRequest own = small;  // the object's own radius, 3
  own.radius.reset();
  own.visual.clear();
  ASSERT_TRUE(PerkExplosion::Spawn(own));
  EXPECT_FLOAT_EQ(far->hp, 100.0f - Grenade::DamageAtDistance(40.0f, 2.5f));
}

TEST_F(InstantExplosionTest, AnExplosionObjectThatIsNoGrenadeExplodesNothing) {
  Whizzbang::RegisterTemplate(PerkExplosion::EXPLOSION_OBJECT, BuildBall<Whizzbang>);
  BotController* bot = PlaceBot({20, 1.5f, 0});
  world_.Step();
  PerkExplosionRequest request;
  request.point = {20, 1.5f, 0};
  request.damage = 40.0f;
  request.layers = Weapon::GetDefaultLayerMask();
  EXPECT_FALSE(PerkExplosion::Spawn(request));
  EXPECT_FLOAT_EQ(bot->hp, 100.0f);
}

}  // namespace
}  // namespace combat_test
