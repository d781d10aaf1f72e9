// When the match player pulls the trigger: only for an enemy a straight shot would hit, or,
// answering an enemy that shoots at it, for one roughly in front.
#include <gtest/gtest.h>

#include "app/MatchTrigger.h"
#include "combat/CombatTestSupport.h"

namespace {

class MatchTriggerTest : public combat_test::CombatFixture {};

TEST_F(MatchTriggerTest, FiresOnlyAtAnEnemyAStraightShotWouldHit) {
  platform::GameObject* other = platform::Resources::Instantiate("Player", glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  ASSERT_NE(other, nullptr);
  auto* enemy = other->GetComponent<PlayerManager_2>();
  world_.Step();
  const struct {
    glm::vec3 at;
    bool fires;
    bool answers;  // shot at by it
  } cases[] = {
      {{0.0f, 0.0f, 10.0f}, true, true},     // straight ahead
      {{0.2f, 0.0f, 10.0f}, true, true},     // a little aside, still in the body
      {{1.0f, 0.0f, 10.0f}, false, true},    // a shot would pass beside it, within the cone
      {{0.0f, 0.0f, -10.0f}, false, false},  // behind
      {{0.1f, 0.0f, 0.3f}, false, false},    // aside by far more than the cone allows
  };
  MatchTrigger trigger;
  for (const auto& c : cases) {
    enemy->GetTransform().SetPosition(c.at);
    EXPECT_EQ(MatchTrigger::InFront(*avatar_, *enemy), c.fires) << c.at.x << "," << c.at.z;
    trigger.Frame(avatar_, enemy);
    EXPECT_EQ(trigger.Held(), c.fires);
    trigger.Frame(avatar_, enemy, true);
    EXPECT_EQ(trigger.Held(), c.answers) << "answering " << c.at.x << "," << c.at.z;
  }
  trigger.Frame(avatar_, nullptr);
  EXPECT_FALSE(trigger.Held()) << "no enemy in sight lets go";
}

}  // namespace
