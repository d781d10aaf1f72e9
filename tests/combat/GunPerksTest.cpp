// The gun perks on the own avatar's weapon: stacks, kills, reloads, ammunition and delayed hits.
#include <memory>
#include <vector>

#include "PerkTestSupport.h"
#include "combat/ArmorController.h"
#include "combat/ArmorSet.h"
#include "ui/HPBar.h"
#include "ui/NameController.h"
#include "combat/perks/PerkExplosion.h"
#include "combat/perks/gun/LastBullet.h"
#include "combat/perks/gun/Rage.h"
#include "combat/perks/gun/SurpriseAmmo.h"

namespace combat_test {
namespace {

// Each test arms a gun whose number is that of its perk, triggers the perk through a hit, a kill
// or a change of the clip, and reads the attack coefficient, speed, health or ammunition. Arming
// another gun first disarms the one in hand, so the sections of one test do not carry bonuses
// over. Most timed perks follow the frame clock moved by RunFor, while the delayed hits of Gun_18
// follow server time, which the test moves separately.
class GunPerksTest : public PerkFixture {
 protected:
  void SetUp() override {
    PerkFixture::SetUp();
    StartOfflineMatchWithLocalRecord();
  }
};

TEST_F(GunPerksTest, RageStacksOnOneEnemyUpToItsCapAndStartsAgainOnAnotherOrAWall) {
  WeaponCommon* gun = Arm("Gun_9");  // V 10, X 25
  ASSERT_NE(gun, nullptr);
  BotController* first = PlaceBot({0.0f, 1.5f, 10.0f}, "First");
  BotController* second = PlaceBot({3.0f, 1.5f, 10.0f}, "Second");
  platform::GameObject* wall = PlaceWall({-3.0f, 1.5f, 10.0f}, {1.0f, 1.0f, 1.0f});
  world_.Step();
  struct Step {
    platform::GameObject* target;
    float coef;
  };
  // V adds 10 % for each hit, and X 25 stops the growth only once it is reached: 20 is still below
  // 25, so the third hit goes to 30 and the fourth stays there. A change of enemy gives one hit
  // without a bonus, and a wall clears the stack. The enemy hit after the wall gains 10 % at once,
  // as the very first hit did.
  const Step steps[] = {{&first->GetGameObject(), 1.1f},  {&first->GetGameObject(), 1.2f},
                        {&first->GetGameObject(), 1.3f},  {&first->GetGameObject(), 1.3f},
                        {&second->GetGameObject(), 1.0f}, {&second->GetGameObject(), 1.1f},
                        {wall, 1.0f},                     {&second->GetGameObject(), 1.1f}};
  int index = 0;
  for (const Step& step : steps) {
    gun->SendDamage(HitOn(step.target));
    EXPECT_FLOAT_EQ(PlayerAttackController::GetAttackCoef(), step.coef) << "step " << index++;
  }
  // The stack a hit adds already strengthens that hit: 11 + 12 + 13 + 13.
  EXPECT_FLOAT_EQ(first->hp, 100.0f - 49.0f);
  // The last step left the coefficient at 1.1, so a value of 1 shows that putting the gun away
  // removes a live stack.
  gun->Disarmed(avatar_->container.Get(), true);
  EXPECT_FLOAT_EQ(PlayerAttackController::GetAttackCoef(), 1.0f);
}

TEST_F(GunPerksTest, SmartReloadFillsTheClipFromThePocketOnAKill) {
  WeaponCommon* gun = Arm("Gun_5");
  ASSERT_NE(gun, nullptr);
  gun->AmmoInClip = 2;
  gun->AmmoAll = 10;
  // The clip lacks 28 bullets but the pocket has 10, so all 10 move over and the pocket stops at
  // zero.
  Kill(Me(), "Gun_5");
  EXPECT_EQ(static_cast<int>(gun->AmmoInClip), 12);
  EXPECT_EQ(static_cast<int>(gun->AmmoAll), 0);
  // Now the pocket is the larger side: the clip needs 18 to reach 30, and 40 less 18 leaves 22.
  gun->AmmoAll = 40;
  Kill(Me(), "Gun_5");
  EXPECT_EQ(static_cast<int>(gun->AmmoInClip), 30);
  EXPECT_EQ(static_cast<int>(gun->AmmoAll), 22);
}

TEST_F(GunPerksTest, SurpriseAmmoGivesOneDelayedHitPerEnemyAndSkipsAnEnemyThatIsGone) {
  WeaponCommon* gun = Arm("Gun_18");  // V 50, T 2
  ASSERT_NE(gun, nullptr);
  // The perk measures its delay in server time, so that clock needs a known start before the first
  // hit.
  GetServerDateTime::dtm = DateTime(2026, 1, 1);
  BotController* bot = PlaceBot({0.0f, 1.5f, 10.0f});
  BotController* gone = PlaceBot({3.0f, 1.5f, 10.0f}, "Gone");
  world_.Step();
  gun->SendDamage(HitOn(&bot->GetGameObject()));
  // The second hit does its own 10 damage but adds no second surprise, because one is already
  // waiting for this enemy. Two would bring the bot to 70 in the end instead of 75.
  gun->SendDamage(HitOn(&bot->GetGameObject()));
  gun->SendDamage(HitOn(&gone->GetGameObject()));
  EXPECT_FLOAT_EQ(bot->hp, 80.0f);
  // Its surprise is still waiting when the enemy is removed; the frame that follows lets the
  // removal take effect before the hit falls due.
  platform::GameObject::Destroy(&gone->GetGameObject());
  world_.Step();
  PassServerTime(1.0);
  EXPECT_FLOAT_EQ(bot->hp, 80.0f) << "not yet due";
  PassServerTime(1.5);
  EXPECT_FLOAT_EQ(bot->hp, 75.0f) << "one extra hit of half the first";
  auto perk = std::static_pointer_cast<SurpriseAmmo>(PerkList::Find(18));
  // Zero also covers the enemy that is gone: its entry is dropped when due and does not stay in
  // the queue.
  EXPECT_EQ(perk->PendingCount(), 0u);
  PassServerTime(5.0);
  EXPECT_FLOAT_EQ(bot->hp, 75.0f);

  // 75 less 10 for the hit and 5 for its surprise gives 60.
  gun->SendDamage(HitOn(&bot->GetGameObject()));
  PassServerTime(2.5);
  EXPECT_FLOAT_EQ(bot->hp, 60.0f) << "a new surprise once the first has landed";
}

TEST_F(GunPerksTest, KillAndReloadPerksChangeHealthAmmunitionAndMultipliersForTheirTime) {
  // Collector: 10 % of the maximum, at most up to it, nothing at full health.
  WeaponCommon* gun = Arm("Gun_1");
  ASSERT_NE(gun, nullptr);
  int refreshes = 0;
  HPBar::OnUpdateHPBar += Listener<>(ListenerKey::Slot(this, 0), [&refreshes] { ++refreshes; });
  Kill(Me(), "Gun_1");
  EXPECT_EQ(refreshes, 0) << "at full health nothing happens";
  // A tenth of the maximum would lead to 105, so this kill also tests the limit at 100.
  GlobalVariables::playerHealth = 95.0f;
  Kill(Me(), "Gun_1");
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 100.0f);
  EXPECT_EQ(refreshes, 1);

  // ReserveAmmo: for T 3 s of real time shooting leaves the clip as it is.
  gun = Arm("Gun_19");
  gun->AmmoInClip = 10;
  Kill(Me(), "Gun_19");
  // Shooting is imitated by lowering the clip. While the perk runs, a decrease is undone but an
  // increase is kept.
  gun->AmmoInClip -= 1;
  EXPECT_EQ(static_cast<int>(gun->AmmoInClip), 10);
  gun->AmmoInClip += 5;
  EXPECT_EQ(static_cast<int>(gun->AmmoInClip), 15) << "a reload still fills it";
  // Just past the 3 s window, so the next shot costs a bullet again: 15 to 14.
  world_.RunFor(3.1);
  gun->AmmoInClip -= 1;
  EXPECT_EQ(static_cast<int>(gun->AmmoInClip), 14);
}

TEST_F(GunPerksTest, PolledPerksFollowHealthScopeAndArmor) {
  // Survivor, V 30 X 50: below 30 % health the attack rises.
  Arm("Gun_6");
  // The limit itself does not count as low health: 29 gives the bonus and 30 takes it away.
  for (const auto& [health, coef] : {std::pair{29.0f, 1.5f}, std::pair{30.0f, 1.0f}}) {
    GlobalVariables::playerHealth = health;
    // These perks look at their condition about every half second, so the wait must be a little
    // longer than that for a change to show.
    world_.RunFor(0.51);
    EXPECT_FLOAT_EQ(PlayerAttackController::GetAttackCoef(), coef) << health;
  }
  // Marksman, V 40: stronger while the scope is on.
  WeaponCommon* scoped = Arm("Gun_11");
  scoped->Scope();
  world_.RunFor(0.51);
  EXPECT_FLOAT_EQ(PlayerAttackController::GetAttackCoef(), 1.4f);
  scoped->TurnOffScope();
  world_.RunFor(0.51);
  EXPECT_FLOAT_EQ(PlayerAttackController::GetAttackCoef(), 1.0f);
  // Trickster, V 20: the scoped slow-down while held, the default once put away.
  WeaponCommon* gun = Arm("Gun_13");
  // No wait is needed here: the coefficient is set on arming, and 20 % off gives 0.8.
  EXPECT_FLOAT_EQ(gun->ScopeSpeedCoef, 0.8f);
  gun->Disarmed(avatar_->container.Get(), true);
  EXPECT_FLOAT_EQ(gun->ScopeSpeedCoef, Weapon::SCOPE_SPEED_COEF_DEFAULT);
  // Berserk, V 20: faster and stronger while no armor is worn.
  Arm("Gun_15");
  // The speed is read with the bonus already in it, so dividing by 1.2 recovers the plain speed
  // expected once armor is worn.
  const float speed = PlayerSpeedController::GetPlayerSpeed() / 1.2f;
  EXPECT_FLOAT_EQ(PlayerAttackController::GetAttackCoef(), 1.2f);
  ArmorSet worn = ArmorController::CurrentSet();
  // One worn piece is enough to end the bonus.
  worn.setBody = "Set_Pyro";
  ArmorController::SetCurrentSet(worn);
  world_.RunFor(0.51);
  EXPECT_FLOAT_EQ(PlayerAttackController::GetAttackCoef(), 1.0f);
  EXPECT_FLOAT_EQ(PlayerSpeedController::GetPlayerSpeed(), speed);
}

TEST_F(GunPerksTest, LastBulletAndSaveBulletFollowTheClip) {
  WeaponCommon* gun = Arm("Gun_12");  // V 50 on the bullet that empties the clip
  auto lastBullet = std::static_pointer_cast<LastBullet>(PerkList::Find(12));
  gun->AmmoInClip = 2;
  EXPECT_FALSE(lastBullet->Active());
  // One bullet left only lights the glow. The bonus comes when the count reaches zero, so it
  // belongs to the shot that takes the last bullet and not to the one before.
  gun->AmmoInClip = 1;
  EXPECT_TRUE(lastBullet->Active()) << "the glow while one bullet is left";
  EXPECT_FLOAT_EQ(PlayerAttackController::GetAttackCoef(), 1.0f);
  gun->AmmoInClip = 0;
  EXPECT_FALSE(lastBullet->Active());
  EXPECT_FLOAT_EQ(PlayerAttackController::GetAttackCoef(), 1.5f);
  gun->AmmoInClip = 30;
  EXPECT_FLOAT_EQ(PlayerAttackController::GetAttackCoef(), 1.0f) << "the reload takes the bonus away";
  // Empties the clip again to bring the bonus back, as the reload above has already cleared it.
  gun->AmmoInClip = 0;
  gun->Disarmed(avatar_->container.Get(), true);
  EXPECT_FLOAT_EQ(PlayerAttackController::GetAttackCoef(), 1.0f) << "so does putting the weapon away";

  gun = Arm("Gun_14");  // SaveBullet V 100: every shot gives its bullet back
  gun->AmmoInClip = 30;
  // One bullet at a time, as each decrease counts as a shot. At V 100 the refund is certain, so
  // the result does not depend on chance.
  for (int shot = 0; shot < 5; ++shot) gun->AmmoInClip -= 1;
  EXPECT_EQ(static_cast<int>(gun->AmmoInClip), 30);
}

TEST_F(GunPerksTest, VampireHealsAShareOfDamageDealtToEnemiesOnly) {
  WeaponCommon* gun = Arm("Gun_20");  // V 10
  BotController* bot = PlaceBot({0.0f, 1.5f, 10.0f});
  world_.Step();
  GlobalVariables::playerHealth = 50.0f;
  // A tenth of the 10 damage dealt gives 1 health.
  gun->SendDamage(HitOn(&bot->GetGameObject()));
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 51.0f);
  // Healing by 1 from here would pass the maximum, so the result must stop at 100.
  GlobalVariables::playerHealth = 99.5f;
  gun->SendDamage(HitOn(&bot->GetGameObject()));
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 100.0f);
}

TEST_F(GunPerksTest, TimedKillPerksLastTheirTimeOfRealTime) {
  Arm("Gun_4");  // Sprinter: 20 % faster for 3 s
  const float speed = PlayerSpeedController::GetPlayerSpeed();
  Kill(Me(), "Gun_4");
  EXPECT_FLOAT_EQ(PlayerSpeedController::GetPlayerSpeed(), speed * 1.2f);
  world_.RunFor(2.0);
  Kill(Me(), "Gun_4");  // a second kill restarts the window
  // Four seconds after the first kill its own 3 s window would be over, so the bonus seen here
  // comes from the second kill. It is still 1.2 and not 1.44: the kills extend the effect and do
  // not multiply it.
  world_.RunFor(2.0);
  EXPECT_FLOAT_EQ(PlayerSpeedController::GetPlayerSpeed(), speed * 1.2f);
  // At 5.1 s the window restarted at 2 s has run out as well.
  world_.RunFor(1.1);
  EXPECT_FLOAT_EQ(PlayerSpeedController::GetPlayerSpeed(), speed);

  WeaponCommon* gun = Arm("Gun_17");  // Hunter: every enemy tag shows for 4 s
  Kill(Me(), "Gun_17");
  EXPECT_TRUE(NameController::AlwaysSeeEnemies);
  world_.RunFor(4.1);
  EXPECT_FALSE(NameController::AlwaysSeeEnemies);
  // The tags are turned on afresh, so the next check can tell disarming from the time simply
  // running out.
  Kill(Me(), "Gun_17");
  gun->Disarmed(avatar_->container.Get(), true);
  EXPECT_FALSE(NameController::AlwaysSeeEnemies) << "putting the weapon away ends it";
}

TEST_F(GunPerksTest, ExplosionAmmoSetsOffASmallExplosionOfAShareOfTheShot) {
  WeaponCommon* gun = Arm("Gun_8");  // V 50 of a 10 shot
  BotController* bot = PlaceBot({0.0f, 1.5f, 10.0f});
  platform::GameObject* wall = PlaceWall({-3.0f, 1.5f, 10.0f}, {1.0f, 1.0f, 1.0f});
  world_.Step();
  // No substitute is installed yet, so this shot takes the default path, whose failure is seen
  // only as a log line.
  gun->SendDamage(HitOn(wall));
  EXPECT_TRUE(log_.Contains("ExplosionAmmo Created whizzbang Whizzbangs/InstantExplosion is not a Grenade!!!"));
  std::vector<PerkExplosionRequest> blasts;
  // From here each request is recorded instead of carried out, so its point, damage, radius and
  // visual can be read.
  PerkExplosion::Detonate = [&blasts](const PerkExplosionRequest& request) {
    blasts.push_back(request);
    return true;
  };
  gun->SendDamage(HitOn(&bot->GetGameObject()));
  gun->SendDamage(HitOn(wall));
  ASSERT_EQ(blasts.size(), 2u);
  EXPECT_EQ(blasts[0].point, bot->GetTransform().Position());
  // V 50 takes half of the shot's 10 damage.
  EXPECT_FLOAT_EQ(blasts[0].damage, 5.0f);
  EXPECT_EQ(blasts[0].radius, 1.0f);
  EXPECT_EQ(blasts[0].visual, "Explosions/Explosion_Ball_Small");
  // An obstacle sets off a blast just as an enemy does, centered on the point that was hit.
  EXPECT_EQ(blasts[1].point, wall->GetTransform().Position());
}

}  // namespace
}  // namespace combat_test
