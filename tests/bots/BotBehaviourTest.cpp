// A bot's mind on the yard's mesh: looking round when hit from behind, keeping a target that
// stepped behind a wall, the target on its head, walking round a wall to the player, and
// what its hits and heals do to its health.
#include "tests/bots/BotsTestSupport.h"

#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "platform/nav/NavMeshAgent.h"

namespace bots_test {
namespace {

using BotBehaviour = BotYard;

// The numbers bracket the look-round: 1.9 s after the hit it still lasts, and 1.9 + 1.2 = 3.1 s
// after it the bot patrols again. The patrol must already run before the hit, which is why the
// first state is asserted.
TEST_F(BotBehaviour, HitFromBehindItLooksRoundThenPatrolsAgain) {
  Yard(GameMode::Arena);
  BotController* bot = Bot("Unarmed", {0, 0, -6});
  world.Step(5);
  ASSERT_EQ(bot->state, BotState::GO_TO_NODE);
  bot->GetDamage(5.0f, "Gun_T");
  EXPECT_EQ(bot->state, BotState::LOOK_AROUND);
  // The Unarmed definition has 50 health, so a direct hit of 5 leaves 45.
  EXPECT_EQ(bot->hp, 45.0f);
  const glm::vec3 facing = bot->GetTransform().Forward();
  world.RunFor(1.9);
  EXPECT_EQ(bot->state, BotState::LOOK_AROUND) << "at least 2 s";
  EXPECT_LT(glm::dot(facing, bot->GetTransform().Forward()), 0.99f) << "it turns";
  world.RunFor(1.2);
  EXPECT_EQ(bot->state, BotState::GO_TO_NODE) << "at most 3 s, nobody in sight";
}

// The eyes are called by hand with no frame between most checks, so the bot's own update cannot
// change the target list or turn the bot meanwhile.
TEST_F(BotBehaviour, ATargetBehindAWallStaysChosenWithinFourAndIsDroppedBeyond) {
  Yard(GameMode::Arena);
  BotController* bot = Bot("Unarmed", {3, 0, -3}, {0, 0, 1});
  BotEyes& eyes = *bot->eyes;
  platform::Transform& dummy = Dummy({3, 0, -1.2f});
  eyes.targets.emplace_back(&dummy);
  ASSERT_TRUE(eyes.SelectTarget()) << "in the open";
  // The wall spans x -5..5 at z -0.5..0.5; the eyes stand 3 m before it, 1.5 m up.
  dummy.SetPosition({3, 0, 0.6f});
  // At z 0.6 the dummy is 3.6 m from the eyes in plan and about 3.9 m counted down to its feet,
  // under the limit of 4; at z 1.5 it is 4.5 m away.
  EXPECT_FALSE(eyes.CheckTargetVisibility(&dummy));
  EXPECT_TRUE(eyes.SelectTarget()) << "not seen, but within 4 of the eyes";
  dummy.SetPosition({3, 0, 1.5f});
  EXPECT_FALSE(eyes.SelectTarget()) << "beyond 4 behind the wall";
  platform::Object::Destroy(&dummy.GetGameObject());
  // The destruction needs a frame to go through before the eyes are asked again.
  world.Step();
  EXPECT_FALSE(eyes.SelectTarget());
  EXPECT_TRUE(eyes.targets.empty()) << "a destroyed target drops out";
}

TEST_F(BotBehaviour, ATargetOnItsHeadHoldsItInPlace) {
  Yard(GameMode::Arena);
  BotController* bot = Bot("Unarmed", {8, 0, -8});
  platform::Transform& dummy = Dummy({8, 0, -5});
  // A plain box has no player record, so it gets among the targets through testTargets, which
  // AddTargets picks up.
  bot->eyes->testTargets.emplace_back(&dummy);
  bot->eyes->AddTargets();
  world.Step(3);
  ASSERT_EQ(bot->state, BotState::POINT_ON_TARGET);
  // Up on the bot: within 0.8 horizontally, above its eyes' ray start.
  dummy.SetPosition(bot->GetTransform().Position() + glm::vec3(0.3f, 0.2f, 1.0f));
  // The dummy is put back next to the bot before each frame, 0.58 m off horizontally (0.3 and
  // 0.5), since the bot may move until its state changes.
  for (int i = 0; i < 20 && bot->state != BotState::PLAYER_ON_HEAD; ++i) {
    dummy.SetPosition(bot->GetTransform().Position() + glm::vec3(0.3f, 0.0f, 0.5f));
    world.Step();
  }
  ASSERT_EQ(bot->state, BotState::PLAYER_ON_HEAD);
  const glm::vec3 held = bot->GetTransform().Position();
  world.Step(10);
  EXPECT_LT(glm::distance(bot->GetTransform().Position(), held), 0.01f);
  dummy.SetPosition(held + glm::vec3(0, 0, 3));
  world.Step();
  EXPECT_EQ(bot->state, BotState::GO_TO_NODE);
}

// Bot and player stand on x 0 on either side of the wall, so the straight way is blocked and the
// bot has to go round an end at x -5 or 5. The box tested in each frame is the wall's own outline.
TEST_F(BotBehaviour, HuntingThePlayerItWalksRoundTheWall) {
  Yard(GameMode::Arena);
  platform::GameObject* me = platform::GameObject::Create("Me");
  me->GetTransform().SetPosition({0, 0, 4});
  GlobalVariables::myPlayer = me;
  BotController* bot = Bot("Unarmed", {0, 0, -4});
  bot->alwaysSeePlayer = true;
  float closest = 100.0f;
  for (int frame = 0; frame < 60 * 20 && closest > 1.5f; ++frame) {
    world.Step();
    const glm::vec3 at = bot->GetTransform().Position();
    EXPECT_FALSE(std::abs(at.x) < 5.0f && std::abs(at.z) < 0.5f) << "inside the wall at " << at.x << ", " << at.z;
    closest = std::min(closest, glm::distance(at, me->GetTransform().Position()));
  }
  EXPECT_LE(closest, 1.5f) << "it reached the player";
  EXPECT_EQ(bot->state, BotState::FIND_LAST_TARGET) << "the player is no target: it keeps steering";
}

TEST_F(BotBehaviour, AHealStopsAtTheMaximumAndTheDeadTakeNothing) {
  Yard(GameMode::Arena);
  BotController* bot = Bot("Gunner", {8, 0, -8});
  VirtualPlayer* died = nullptr;
  // The listener writes to a local variable, so it has to be removed before the test returns.
  Events::OnBotDie += {ListenerKey::Slot(this, 0), [&](VirtualPlayer* record) { died = record; }};
  bot->GetDamage(30.0f, "Gun_T");
  // A heal is negative damage: 100 - 30 + 500 would be 570, and the maximum of 100 cuts it.
  bot->GetDamage(-500.0f, "Heal");
  EXPECT_EQ(bot->hp, bot->maxHP);
  bot->GetDamage(100.0f, "Gun_T");
  EXPECT_EQ(bot->state, BotState::DEAD);
  EXPECT_EQ(died, &bot->VirtualPlayer_);
  // The registry drops the bot at its death, while its object stays in the scene for 5 s more.
  EXPECT_TRUE(BotPanel::AllBots().empty());
  bot->GetDamage(-50.0f, "Heal");
  EXPECT_LE(bot->hp, 0.0f);
  // The reference turns false once the object is gone; the raw pointer must not be used after this
  // wait.
  platform::Ref<BotController> gone(bot);
  world.RunFor(5.2);
  EXPECT_FALSE(gone) << "removed 5 s after its death";
  Events::OnBotDie.Remove(ListenerKey::Slot(this, 0));
}

}  // namespace
}  // namespace bots_test
