// Poison and burn: the share of the maximum pools each tick takes through the victim's own
// intake, the slow-down, the armor's fire perk, one effect per kind and attacker, the
// visuals and the sync list, and the bot variant.
#include <vector>

#include "PerkTestSupport.h"
#include "combat/DamageEffectsController.h"
#include "combat/damageeffects/DamageEffectsOnBot.h"
#include "rooms/PlayerSpeedController.h"
#include "server/TestParams.h"

namespace combat_test {
namespace {

using DamageEffects::DamageEffectsController;
using DamageEffects::EffectType;

// Both records are percentages. Poison slows by Value, so 30 leaves 0.7 of the speed, and drains
// ExtraValue 2, which is 3 a tick from pools of 150. Burn has no slow-down, and its Value 4 is the
// drain itself, 6 a tick from the same pools.
constexpr const char* kEffectRecords = R"(@ItemPerks ItemPerk_2
Value=30
ExtraValue=2
Time=5
@ItemPerks ItemPerk_3
Value=4
Time=4.5
)";

// Each test starts an effect by hitting a victim with a weapon name: Gun_2 poisons, Gun_3 burns
// and Weapon_0 does neither. It then advances the manual clock and reads armor, speed, visuals or
// the sync list. Armor starts at 50 and absorbs every tick on the avatar, so the expected numbers
// are plain subtractions from it.
class DamageEffectsTest : public PerkFixture {
 protected:
  void SetUp() override {
    PerkFixture::SetUp();
    std::string document = kWeapons;
    for (int perk : {2, 3}) document += PerkGun(perk);
    document += kPerkRecords;
    document += kEffectRecords;
    // The reset drops the catalog the base set-up loaded, so the document has to carry the weapons
    // and perk records again beside the two effect records.
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(document)));
    WeaponResources::RegisterAll();
    // If the fraction counted, 2 % of 150.9 would be 3.018 and the exact armor checks below would
    // fail.
    GlobalVariables::maxPlayerHealth = 100.9f;  // whole values count: 100 + 50
    GlobalVariables::maxPlayerArmor = 50.0f;
    GlobalVariables::playerHealth = 100.0f;
    GlobalVariables::playerArmor = 50.0f;
    effects_ = avatar_->damageEffects.Get();
    ASSERT_NE(effects_, nullptr);
  }

  // A visual of the kind on the avatar, hidden.
  platform::GameObject* AddVisual(DamageEffectsController& controller, EffectType type) {
    platform::GameObject* visual = platform::GameObject::Create("Visual");
    // Hidden first, so a visual found active later can only have been shown by the controller.
    visual->SetActive(false);
    controller.effectSetups.push_back({type, visual});
    return visual;
  }

  std::vector<uint8_t> Sync() const { return effects_->GetEffectsForSync(); }

  DamageEffectsController* effects_ = nullptr;
};

TEST_F(DamageEffectsTest, PoisonTakesThreeASecondForFiveSecondsAndSlowsToSevenTenths) {
  const float speed = PlayerSpeedController::GetPlayerSpeed();
  avatar_->GetDamage(10.0f, 5, "Gun_2");
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 40.0f);
  EXPECT_FLOAT_EQ(PlayerSpeedController::GetPlayerSpeed(), speed * 0.7f);
  world_.RunFor(0.5);
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 40.0f) << "the first tick comes after 1 s";
  world_.RunFor(1.0);
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 37.0f) << "2 % of 150";
  // This second hit lands at 1.5 s, so its 10 points come off at once (37 to 27) while the running
  // poison keeps its own clock.
  avatar_->GetDamage(10.0f, 5, "Gun_2");  // the same attacker again neither restarts nor extends
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 27.0f);
  // This reaches 5.5 s, with ticks at 2, 3, 4 and 5 s taking 12 from 27. A poison restarted by the
  // second hit would still be listed and slowing here.
  world_.RunFor(4.0);
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 15.0f) << "five ticks in all";
  EXPECT_FLOAT_EQ(PlayerSpeedController::GetPlayerSpeed(), speed);
  EXPECT_TRUE(Sync().empty());
  world_.RunFor(2.0);
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 15.0f);

  // Zero damage is enough to start an effect: the weapon decides it, not the size of the hit.
  avatar_->GetDamage(0.0f, 5, "Gun_2");
  EXPECT_EQ(Sync(), std::vector<uint8_t>{2}) << "a hit after the end starts a fresh poison";
}

TEST_F(DamageEffectsTest, BurnIsReducedByTheWornFireGuardAtEveryTick) {
  ArmorPerk::SetWornPerks({{static_cast<int>(Perk::Type::VulkanEdge), 50.0f}});
  avatar_->GetDamage(0.0f, 5, "Gun_3");
  world_.RunFor(1.5);
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 47.0f) << "4 % of 150, halved";
  // Taking the guard off in the middle of the burn makes the next tick cost the full 6, so 47
  // becomes 41.
  ArmorPerk::SetWornPerks({});
  world_.RunFor(1.0);
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 41.0f) << "the factor is read at each tick";
  // The remaining ticks at 3, 4 and 5 s take 18 from 41. The duration of 4.5 s thus rounds up to a
  // fifth tick.
  world_.RunFor(5.0);
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 23.0f) << "4.5 s gives five ticks";
}

TEST_F(DamageEffectsTest, TwoAttackersKeepTwoPoisonsUnderOneVisualThatHidesWithTheFirst) {
  platform::GameObject* visual = AddVisual(*effects_, EffectType::Poison);
  avatar_->GetDamage(0.0f, 5, "Gun_2");
  EXPECT_TRUE(visual->ActiveSelf());
  world_.RunFor(2.0);
  avatar_->GetDamage(0.0f, 6, "Gun_2");
  // The list has one entry for each running effect, not for each kind, so two poisons give 2
  // twice.
  EXPECT_EQ(Sync(), (std::vector<uint8_t>{2, 2}));
  const float before = GlobalVariables::playerArmor;
  // The clock now stands at 5.2 s. The first poison ticked at 3, 4 and 5 s and the second, started
  // at 2 s, at the same moments: 18 points together.
  world_.RunFor(3.2);  // the first ended at 5 s
  EXPECT_FALSE(visual->ActiveSelf()) << "the first end hides the kind's visual";
  EXPECT_EQ(Sync(), std::vector<uint8_t>{2});
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, before - 3.0f * 6) << "3 ticks of each";
}

TEST_F(DamageEffectsTest, SyncListsKindsInStartOrderAndCopiesShowExactlyThose) {
  avatar_->GetDamage(0.0f, 5, "Gun_2");
  avatar_->GetDamage(0.0f, 5, "Gun_3");
  avatar_->GetDamage(0.0f, 5, "Weapon_0");
  EXPECT_EQ(Sync(), (std::vector<uint8_t>{2, 3}));

  // This controller takes no hits. It gets nothing but the list, so its visuals depend on the sync
  // data alone.
  auto* copy = platform::GameObject::Create("Copy")->AddComponent<DamageEffectsController>();
  platform::GameObject* poison = AddVisual(*copy, EffectType::Poison);
  platform::GameObject* burn = AddVisual(*copy, EffectType::Burner);
  copy->SwitchEffectsVisuals(Sync());
  EXPECT_TRUE(poison->ActiveSelf());
  EXPECT_TRUE(burn->ActiveSelf());
  // Each call replaces the whole shown set: 2 is absent, so poison goes dark, while 7 and 255
  // match no visual here and are passed over.
  copy->SwitchEffectsVisuals({3, 7, 255});
  EXPECT_FALSE(poison->ActiveSelf());
  EXPECT_TRUE(burn->ActiveSelf());
  copy->SwitchEffectsVisuals({});
  EXPECT_FALSE(burn->ActiveSelf());
}

TEST_F(DamageEffectsTest, ReplayEndsEveryEffectAndItsSlowDown) {
  platform::GameObject* visual = AddVisual(*effects_, EffectType::Burner);
  const float speed = PlayerSpeedController::GetPlayerSpeed();
  avatar_->GetDamage(0.0f, 5, "Gun_2");
  avatar_->GetDamage(0.0f, 5, "Gun_3");
  // No frame runs between the broadcast and the checks, so the effects and the slow-down must end
  // inside the event itself.
  Events::BroadcastString("Replay");
  EXPECT_TRUE(Sync().empty());
  EXPECT_FALSE(visual->ActiveSelf());
  EXPECT_FLOAT_EQ(PlayerSpeedController::GetPlayerSpeed(), speed);
  world_.RunFor(3.0);
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 50.0f);
}

TEST_F(DamageEffectsTest, ABotBurnsThroughItsReceiverAndStopsTakingTicksOnceDead) {
  StartOfflineMatchWithLocalRecord();
  BotController* bot = PlaceBot(glm::vec3(5.0f, 0.0f, 0.0f));
  bot->maxHP = bot->hp = 200.0f;
  auto* effects = bot->GetGameObject().AddComponent<DamageEffects::DamageEffectsOnBot>();
  bot->GetDamage(0.0f, "Gun_3");
  world_.RunFor(1.5);
  EXPECT_FLOAT_EQ(bot->hp, 192.0f) << "4 % of the bot's 200";

  const float walkSpeed = bot->walkSpeed;
  bot->GetDamage(0.0f, "Gun_2");
  EXPECT_FLOAT_EQ(bot->walkSpeed, walkSpeed * 0.7f);
  // With 1 health left, the next tick of either effect is enough to kill: poison takes 4 of 200
  // and burn 8.
  bot->hp = 1.0f;
  world_.RunFor(1.0);
  EXPECT_EQ(bot->state, BotState::DEAD);
  // The raw pointer would dangle once the bot is destroyed; the Ref turns false instead, which
  // makes the removal testable.
  const platform::Ref<DamageEffects::DamageEffectsOnBot> effectsAlive(effects);
  world_.RunFor(5.0);
  EXPECT_FALSE(effectsAlive) << "the dead bot goes 5 s after its death, its effects with it";
}

TEST_F(DamageEffectsTest, UnderTheDebugFlagTheForcedGunPerkDecidesABotsEffect) {
  StartOfflineMatchWithLocalRecord();
  TestParams::ForceGunPerk = 3;  // the burner
  // The same poisoning gun is used in both passes. Without the flag it slows the bot to 0.7; with
  // it the forced burner replaces the poison, so the speed stays and one tick takes 8 of 200.
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    GlobalVariables::debug = debug;
    BotController* bot = PlaceBot(glm::vec3(5.0f, 0.0f, debug ? 5.0f : 0.0f));
    bot->maxHP = bot->hp = 200.0f;
    bot->GetGameObject().AddComponent<DamageEffects::DamageEffectsOnBot>();
    const float walk = bot->walkSpeed;
    bot->GetDamage(0.0f, "Gun_2");  // a poisoning gun
    world_.RunFor(1.5);
    EXPECT_FLOAT_EQ(bot->walkSpeed, debug ? walk : walk * 0.7f) << "poisoned only by its own perk";
    if (debug) {
      EXPECT_FLOAT_EQ(bot->hp, 192.0f) << "burnt by the forced perk: 4 % of 200";
    }
  }
  GlobalVariables::debug = false;
}

}  // namespace
}  // namespace combat_test
