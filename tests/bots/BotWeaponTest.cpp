// A bot's weapon, seeded: a clip of 10 then a 2 s reload whatever the weapon's own reload
// speed, hits by accuracy, double damage to another bot with the kill reported, and the
// melee weapon that never empties.
#include "tests/bots/BotsTestSupport.h"

#include <utility>
#include <vector>

#include "core/Events.h"

namespace bots_test {
namespace {

using BotWeaponTest = BotYard;

// No patrol nodes are made, so the bot has nowhere to wander. The dummy stands 6 m in front of it,
// well inside the gunner's shooting distance of 20.
TEST_F(BotWeaponTest, AClipOfTenThenTwoSecondsOfReload) {
  Yard(GameMode::Arena, 0);
  BotController* bot = Bot("Gunner", {8, 0, -8});
  platform::Transform& dummy = Dummy({8, 0, -2});
  bot->eyes->testTargets.emplace_back(&dummy);
  bot->eyes->AddTargets();
  BotWeapon* gun = bot->myWeapon.Get();
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->GetGameObject().Name(), "Gun_T") << "the model is named by its item key";
  EXPECT_EQ(gun->_ammoInClip, 10);
  // -1 means not seen yet. The loop records the first frame with a reload and then the first one
  // without, so the measured time is exact to about a frame, which the tolerance of 0.05 s covers.
  double reloadStarted = -1;
  int shotsAtReload = -1;
  double reloadEnded = -1;
  for (int frame = 0; frame < 60 * 6 && reloadEnded < 0; ++frame) {
    world.Step();
    if (gun->IsReload() && reloadStarted < 0) {
      reloadStarted = platform::Time::GameTimeAsDouble();
      shotsAtReload = gun->shots;
    }
    if (!gun->IsReload() && reloadStarted >= 0) reloadEnded = platform::Time::GameTimeAsDouble();
  }
  ASSERT_GE(reloadStarted, 0.0) << "it fired its clip empty";
  EXPECT_EQ(shotsAtReload, 10);
  EXPECT_NEAR(reloadEnded - reloadStarted, 2.0, 0.05) << "2 s, not the weapon's 0.25";
  EXPECT_EQ(gun->_ammoInClip, 10);
  world.RunFor(0.5);
  EXPECT_GT(gun->shots, 10) << "and fires again";
}

TEST_F(BotWeaponTest, AccuracyDecidesHitsAndABotTakesDoubleDamage) {
  Yard(GameMode::Bot_Death_Match, 0);
  BotController* victim = Bot("Unarmed", {8, 0, -2}, {0, 0, 1}, 1);
  victim->SetEnabled(false);  // a standing target
  // A million health outlasts a hundred shots at 20 each, so the victim stays a target to the end.
  victim->hp = victim->maxHP = 1e6f;
  // The bot is spawned directly, not through Bot, so its accuracy and place are set before its
  // first frame.
  BotController* bot = BotPanel::SpawnBot(Record("Gunner"));
  bot->botAccuracy = 0.7f;
  bot->nav->Warp({8, 0, -8});
  world.Step();
  // The targets are refreshed once both bots stand in their places.
  Events::BotsRefreshTargets();
  BotWeapon* gun = bot->myWeapon.Get();
  ASSERT_NE(gun, nullptr);
  for (int frame = 0; frame < 60 * 60 && gun->shots < 100; ++frame) world.Step();
  ASSERT_GE(gun->shots, 100);
  const double ratio = static_cast<double>(gun->hits) / gun->shots;
  // The band is 0.7 plus and minus 0.15. Over 100 shots the spread is about 0.046, so it is more
  // than three deviations wide on each side, and the fixed seed makes the run repeatable.
  EXPECT_GT(ratio, 0.55);
  EXPECT_LT(ratio, 0.85);
  // The health lost has to match the hit count exactly: 70 hits would take 70 x 2 x 10 = 1400.
  EXPECT_FLOAT_EQ(1e6f - victim->hp, static_cast<float>(gun->hits) * 2.0f * 10.0f) << "twice the weapon's 10";
}

// The axe's 30 is doubled against another bot, so a single swing of 60 kills the victim's 50
// health. The victim is disabled and stays 1.5 m away, within melee reach.
TEST_F(BotWeaponTest, ABotKilledByABotIsReportedAndTheMeleeNeverReloads) {
  Yard(GameMode::Bot_Death_Match, 0);
  BotController* victim = Bot("Unarmed", {8, 0, -6.5f}, {0, 0, 1}, 1);
  victim->SetEnabled(false);
  BotController* brute = Bot("Brute", {8, 0, -8});
  Events::BotsRefreshTargets();
  VirtualPlayer* killer = nullptr;
  VirtualPlayer* killed = nullptr;
  std::string weapon = "unset";
  // The listener holds references to three locals, so it is removed at the end of the test.
  Events::OnPlayerKill += {ListenerKey::Slot(this, 0), [&](VirtualPlayer* k, VirtualPlayer* v, const std::string& w) {
                             killer = k;
                             killed = v;
                             weapon = w;
                           }};
  BotWeapon* axe = brute->myWeapon.Get();
  ASSERT_NE(axe, nullptr);
  world.RunFor(3.0);
  EXPECT_EQ(victim->state, BotState::DEAD) << "50 health, 60 a swing";
  EXPECT_EQ(killer, &brute->VirtualPlayer_);
  EXPECT_EQ(killed, &victim->VirtualPlayer_);
  EXPECT_EQ(weapon, "");
  EXPECT_FALSE(axe->IsReload());
  // The axe's AmmoClip is -1; it stays -1 after swings, so there is no count that could reach zero
  // and start a reload.
  EXPECT_EQ(axe->_ammoInClip, -1) << "an endless clip";
  Events::OnPlayerKill.Remove(ListenerKey::Slot(this, 0));
}

// The suffix is cut when it ends the name: "(Clone)Gun_T" keeps its prefix. Init renames the model
// even with three null arguments.
TEST_F(BotWeaponTest, OnlyACopysSuffixIsCutFromTheModelsName) {
  for (const auto& [given, kept] : std::vector<std::pair<std::string, std::string>>{
           {"Gun_T(Clone)", "Gun_T"}, {"Gun_T", "Gun_T"}, {"Axe", "Axe"}, {"(Clone)Gun_T", "(Clone)Gun_T"}}) {
    platform::GameObject* model = platform::GameObject::Create(given);
    model->AddComponent<BotWeapon>()->Init(nullptr, nullptr, nullptr);
    EXPECT_EQ(model->Name(), kept) << given;
  }
}

}  // namespace
}  // namespace bots_test
