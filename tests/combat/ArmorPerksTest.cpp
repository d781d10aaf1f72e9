// The armor perks of the worn armor: heals over time, armor and ammunition on kills, the
// damage factors the own player's intake applies, and the multipliers while armor is 0.
#include <vector>

#include "PerkTestSupport.h"
#include "combat/perks/PerkExplosion.h"
#include "platform/time/Time.h"
#include "ui/HPBar.h"

namespace combat_test {
namespace {

using ArmorPerksTest = PerkFixture;

// Perks are worn here as pairs of id and value through SetWornPerks, with no armor set behind
// them. The second hit has to restart the wait: 2 s + 3 s puts the first heal at about 5 s, where
// a wait counted from the first hit would heal at about 3 s.
TEST_F(ArmorPerksTest, RegenerationHealsFromAboutFiveAndAHalfSecondsAfterHitsAtZeroAndTwo) {
  GlobalVariables::playerHealth = 80.0f;
  ArmorPerk::SetWornPerks({{100, 5.0f}});  // T 3, GV 5
  int refreshes = 0;
  HPBar::OnUpdateHPBar += Listener<>(ListenerKey::Slot(this, 0), [&refreshes] { ++refreshes; });
  const double start = platform::Time::GameTimeAsDouble();
  Events::onMyPlayerDamaged.Invoke(1.0f);
  world_.RunFor(2.0);
  Events::onMyPlayerDamaged.Invoke(1.0f);
  double firstHeal = -1.0;
  // The limit of 12 s ends the loop if no heal comes; firstHeal is then still -1 and the next
  // check fails.
  while (platform::Time::GameTimeAsDouble() - start < 12.0 && firstHeal < 0.0) {
    world_.Step();
    if (GlobalVariables::playerHealth > 80.0f) firstHeal = platform::Time::GameTimeAsDouble() - start;
  }
  EXPECT_GE(firstHeal, 5.0);
  EXPECT_LE(firstHeal, 5.6);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 85.0f);
  world_.RunFor(1.0);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 90.0f) << "then one heal a second";
  world_.RunFor(3.0);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 100.0f);
  const int atFull = refreshes;
  world_.RunFor(2.0);
  EXPECT_EQ(refreshes, atFull) << "at full health neither heal nor refresh";
}

TEST_F(ArmorPerksTest, TheIntakeAppliesPyrotechToExplosiveWeaponsAndRicochetToEveryHit) {
  ArmorPerk::SetWornPerks({{104, 40.0f}});
  avatar_->GetDamage(50.0f, 0, "Rocket_X");
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 70.0f) << "50 becomes 30";
  avatar_->GetDamage(10.0f, 0, "Weapon_0");
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 60.0f) << "a rifle hit stays whole";

  ArmorPerk::SetWornPerks({{108, 100.0f}});
  // At 100 % the hit is absorbed whatever the weapon, so the health stays at the 60 left above.
  for (const char* weapon : {"Rocket_X", "Weapon_0", "Weapon_3", ""}) avatar_->GetDamage(10.0f, 0, weapon);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 60.0f);

  ArmorPerk::SetWornPerks({{108, 30.0f}});
  // A fixed seed makes the draws repeat from run to run. A coefficient of 0 is a hit absorbed
  // whole; 30 % of 1000 gives 300, and the margin of 60 is about four times the usual scatter of
  // 14.5.
  Perk::SeedRandom(11);
  int absorbed = 0;
  for (int hit = 0; hit < 1000; ++hit) absorbed += ArmorPerk::GetFullDamageCoef("Weapon_0") == 0.0f;
  EXPECT_NEAR(absorbed, 300, 60);
}

TEST_F(ArmorPerksTest, KillsRestoreArmorAndAmmunitionRoundedHalfToEven) {
  GlobalVariables::maxPlayerArmor = 50.0f;
  ArmorPerk::SetWornPerks({{101, 20.0f}, {111, 25.0f}});
  // 20 % of 50 is 10: from 45 the sum of 55 is cut to the maximum of 50, and from 0 it gives 10.
  for (const auto& [before, after] : {std::pair{45.0f, 50.0f}, std::pair{0.0f, 10.0f}}) {
    GlobalVariables::playerArmor = before;
    Kill(Me(), "Weapon_0");
    EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, after) << before;
  }
  GlobalVariables::playerArmor = 0.0f;
  Kill(Other(), "Weapon_0");
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 0.0f) << "another player's kill";

  // With nothing in hand the ammunition part does nothing; then 25 % of 90 is 22.5 -> 22,
  // capped at 90, and 25 % of 30 is 7.5 -> 8.
  Kill(Me(), "Weapon_0");
  WeaponCommon* rifle = Arm("Weapon_0");
  ASSERT_NE(rifle, nullptr);
  rifle->AmmoAll = 0;
  Kill(Me(), "Weapon_0");
  // Rounding half up would give 23 here, and cutting off would give 7 for the 7.5 below, so the
  // two weapons together pin the rule. From 80 the sum of 102 is cut to 90.
  EXPECT_EQ(static_cast<int>(rifle->AmmoAll), 22);
  rifle->AmmoAll = 80;
  Kill(Me(), "Weapon_0");
  EXPECT_EQ(static_cast<int>(rifle->AmmoAll), 90);
  WeaponCommon* shotgun = Arm("Weapon_1");
  ASSERT_NE(shotgun, nullptr);
  shotgun->AmmoAll = 0;
  Kill(Me(), "Weapon_1");
  EXPECT_EQ(static_cast<int>(shotgun->AmmoAll), 8);
}

TEST_F(ArmorPerksTest, ZeroArmorBonusesFollowArmorChangesUnderTheirArmingsKey) {
  ArmorPerk::SetWornPerks({{105, 20.0f}, {107, 50.0f}});
  const float speed = PlayerSpeedController::GetPlayerSpeed();
  EXPECT_FLOAT_EQ(PlayerAttackController::GetAttackCoef(), 1.0f) << "nothing at arming itself";
  // Writing the armor is enough to switch the bonuses. It reaches 0 twice, and the speed must end
  // at 1.2 times the base, not 1.44, so a bonus does not stack.
  GlobalVariables::playerArmor = 0.0f;
  GlobalVariables::playerArmor = 5.0f;
  GlobalVariables::playerArmor = 0.0f;
  EXPECT_FLOAT_EQ(PlayerSpeedController::GetPlayerSpeed(), speed * 1.2f);
  EXPECT_FLOAT_EQ(PlayerAttackController::GetAttackCoef(), 1.5f);
  GlobalVariables::playerArmor = 3.0f;
  EXPECT_FLOAT_EQ(PlayerSpeedController::GetPlayerSpeed(), speed);
  GlobalVariables::playerArmor = 0.0f;
  // Disarmed while armor is 0, when the bonuses are in force; otherwise there would be nothing to
  // drop.
  ArmorPerk::SetWornPerks({});
  EXPECT_FLOAT_EQ(PlayerSpeedController::GetPlayerSpeed(), speed) << "disarming drops the bonus";
  EXPECT_FLOAT_EQ(PlayerAttackController::GetAttackCoef(), 1.0f);
  EXPECT_TRUE(PlayerAttackController::Instance().Names().empty()) << "no key left behind";
}

TEST_F(ArmorPerksTest, SurpriseArmorExplodesWhereTheAvatarDiedWithAShareOfTheMaximumArmor) {
  std::vector<PerkExplosionRequest> blasts;
  // Takes the place of the blast, so the request can be read without its effects.
  PerkExplosion::Detonate = [&blasts](const PerkExplosionRequest& request) {
    blasts.push_back(request);
    return true;
  };
  GetServerDateTime::dtm = DateTime(2026, 1, 1);
  ArmorPerk::SetWornPerks({{102, 40.0f}});  // T 2
  avatar_->GetTransform().SetPosition({4.0f, 0.0f, 2.0f});
  GlobalVariables::maxPlayerArmor = 50.0f;
  Events::OnMyPlayerDeath();
  // Moved after the death to show that the point was taken at that moment. The maximum armor is
  // read later: 40 % of 100 is 40, where the 50 at death would give 20.
  avatar_->GetTransform().SetPosition({9.0f, 0.0f, 9.0f});
  PassServerTime(1.0);
  EXPECT_TRUE(blasts.empty());
  GlobalVariables::maxPlayerArmor = 100.0f;  // read when it goes off
  PassServerTime(1.5);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0].point, glm::vec3(4.0f, 0.0f, 2.0f));
  EXPECT_FLOAT_EQ(blasts[0].damage, 40.0f);
  EXPECT_FALSE(blasts[0].radius.has_value()) << "the object's own blast radius";
}

}  // namespace
}  // namespace combat_test
