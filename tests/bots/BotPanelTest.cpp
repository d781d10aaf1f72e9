// The bot registry: which definitions a level or a wave draws, where a new bot stands, and
// what a spawned bot takes from its definition.
#include "tests/bots/BotsTestSupport.h"

#include "core/GlobalVariables.h"

namespace bots_test {
namespace {

using Registry = BotYard;

// A level picks a tier, and the tier picks the definitions with that DM number: 0 and 2 give DM 1,
// 3 gives 2, 11 gives 3, and 12 and 40 give 4. Unarmed (0) and Stray (5) lie outside the tiers
// these levels reach.
TEST_F(Registry, TiersByLevelAndWavesByTheirText) {
  Yard(GameMode::Bot_Death_Match);
  const std::vector<std::pair<int, std::vector<std::string>>> levels{
      {0, {"Gunner"}}, {2, {"Gunner"}}, {3, {"Brute"}}, {11, {"Veteran"}}, {12, {"Elite"}}, {40, {"Elite"}}};
  for (const auto& [level, keys] : levels) EXPECT_EQ(BotPanel::GetBotsByLevel(level), keys) << "level " << level;
  // A plain text search: "12" and "11" hold the 1 and the 2; "-1" is never drawn.
  EXPECT_EQ(BotPanel::GetBotsByWave(1), (std::vector<std::string>{"Gunner", "Brute", "Veteran"}));
  // Wave 2 finds Brute through its "12" and Elite through its "2", in the order of the
  // definitions.
  EXPECT_EQ(BotPanel::GetBotsByWave(2), (std::vector<std::string>{"Brute", "Elite"}));
  EXPECT_EQ(BotPanel::GetBotsByWave(4), (std::vector<std::string>{"Stray"}));
  EXPECT_TRUE(BotPanel::GetBotsByWave(7).empty());
}

// The registry exists here, but the group of patrol nodes does not, and both draws depend on it.
TEST_F(Registry, AMapWithoutNodesDrawsNothing) {
  ModeController::SetModeGame(GameMode::Arena);
  platform::GameObject::Create("BotPanel")->AddComponent<BotPanel>();
  EXPECT_TRUE(BotPanel::GetBotsByLevel(1).empty());
  EXPECT_TRUE(BotPanel::GetBotsByWave(1).empty());
}

// The cut is at the last hash, so a key may hold one itself: "Gun#ner#3" gives "Gun#ner". An id
// without a hash is its own key.
TEST_F(Registry, TheKeyIsTheIdUpToItsLastHash) {
  for (const auto& [id, key] : std::vector<std::pair<std::string, std::string>>{
           {"Gunner#3", "Gunner"}, {"Gun#ner#3", "Gun#ner"}, {"Gunner", "Gunner"}, {"", ""}}) {
    EXPECT_EQ(BotPanel::KeyOf(id), key) << id;
  }
}

TEST_F(Registry, ASpawnedBotTakesItsDefinitionAndAFreePoint) {
  BotPanel& registry = Yard(GameMode::Arena);
  BotController* gunner = BotPanel::SpawnBot(Record("Gunner", 4));
  ASSERT_NE(gunner, nullptr);
  EXPECT_EQ(gunner->botKey, "Gunner");
  EXPECT_EQ(gunner->hp, 100.0f);
  EXPECT_EQ(gunner->maxHP, 100.0f);
  EXPECT_EQ(gunner->shootDistance, 20.0f);
  EXPECT_EQ(gunner->weapon, "Gun_T");
  EXPECT_EQ(gunner->botType, BotController::BotType::GUNNER);
  const glm::vec3 at = gunner->GetTransform().Position();
  EXPECT_NEAR(std::abs(at.x), 5.0f, 0.2f) << "one of the arena points";
  BotController* brute = BotPanel::SpawnBot(Record("Brute"));
  EXPECT_EQ(brute->botType, BotController::BotType::MELEE);
  // Brute's definition says 6, but its melee type overrides that distance.
  EXPECT_EQ(brute->shootDistance, BotPanel::MeleeDistance) << "a melee bot strikes only close by";
  // The gunner occupies one arena point, so the second bot gets the other, 10 m away.
  EXPECT_GT(glm::distance(brute->GetTransform().Position(), at), 1.5f) << "the other point";
  EXPECT_EQ(BotPanel::AllBots().size(), 2u);

  // Both points taken (one by a bot, one by the own player): beside the first arena point.
  platform::GameObject* me = platform::GameObject::Create("Me");
  // The player goes to the point the gunner did not have, which leaves one point for the next bot
  // to fill.
  me->GetTransform().SetPosition(at.x < 0 ? glm::vec3(5, 0, 8) : glm::vec3(-5, 0, 8));
  GlobalVariables::myPlayer = me;
  BotPanel::ClearBots();
  EXPECT_TRUE(BotPanel::AllBots().empty());
  // The registry is empty at once, but the cleared bots get a frame to leave the scene before the
  // points are judged again.
  world.Step();
  BotPanel::SpawnBot(Record("Gunner", 1));
  EXPECT_EQ(registry.GetSpawn(GameMode::Arena), glm::vec3(-5, 0.1f, 9)) << "(0, 0, 1) past the first point";
  // The yard's deathmatch points have the same coordinates as the arena points, so they are taken
  // too.
  EXPECT_EQ(registry.GetSpawn(GameMode::Death_Match), glm::vec3(-5, 0.1f, 9)) << "every kind falls back on the arena points";
}

// The scene is built by hand because Yard would add spawn points. The node group is there but
// empty, and the fallback is one metre along z from the registry: (2, 0, 3) gives (2, 0, 4).
TEST_F(Registry, WithoutArenaPointsTheFallbackStandsBesideTheRegistry) {
  ModeController::SetModeGame(GameMode::Arena);
  platform::GameObject::Create("Floor")->AddComponent<platform::BoxCollider>(glm::vec3(40, 1, 40), glm::vec3(0, -0.5f, 0));
  platform::GameObject::Create(BotPanel::NodesName);
  platform::GameObject* registry = platform::GameObject::Create("BotPanel");
  registry->GetTransform().SetPosition({2, 0, 3});
  auto* panel = registry->AddComponent<BotPanel>();
  EXPECT_EQ(panel->GetSpawn(GameMode::Arena), glm::vec3(2, 0, 4));
  BotController* bot = BotPanel::SpawnBot(Record("Unarmed"));
  ASSERT_NE(bot, nullptr);
  // Ten frames let the bot's update run with neither a weapon nor a node.
  world.Step(10);
  EXPECT_EQ(bot->myWeapon.Get(), nullptr) << "no weapon to touch";
  EXPECT_EQ(bot->state, BotState::GO_TO_NODE);
  EXPECT_LT(glm::distance(bot->GetTransform().Position(), glm::vec3(2, 0, 4)), 0.3f) << "no node: it stands";
}

// The static calls have to cope without an instance: spawning gives null and clearing does
// nothing.
TEST_F(Registry, NoRegistryNoBot) {
  EXPECT_EQ(BotPanel::SpawnBot(Record("Gunner")), nullptr);
  EXPECT_TRUE(BotPanel::AllBots().empty());
  BotPanel::ClearBots();
}

}  // namespace
}  // namespace bots_test
