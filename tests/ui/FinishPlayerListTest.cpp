// The finish player list: the rows ranked by kills, deaths and nickname, coloured by rank,
// the sides of a team match with the enemy's coins from its own result, and the modes that
// have no list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConfigLoader.h"
#include "platform/engine/TestWorld.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "rooms/ModeController.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "server/library/Settings.h"
#include "ui/finish/BattleResults.h"
#include "ui/finish/FinishPanelPlayerBlock.h"
#include "ui/finish/FinishPanelPlayerList.h"
#include "ui/hud/HudTween.h"

namespace {

// Makes one row of the result. Team, experience and user id may be left out where a test does not
// need them. A user id is given for the player's own row, which decides the own side in a team
// match.
VirtualPlayer Player(std::string nick, int kills, int deaths, int team = 0, int exp = 0, std::string userId = "") {
  VirtualPlayer p;
  p.Nickname = std::move(nick);
  p.Kills = kills;
  p.Deaths = deaths;
  p.Team = team;
  p.Exp = exp;
  p.userId = std::move(userId);
  return p;
}

// Runs the list in a bare test world without a server. A test fills the static player rows, sets
// the mode and calls Show, which builds or reuses the one list found through its static instance.
// The rows are then read from the blue column, which holds the own side, and the red one, which
// holds the enemy.
class FinishPlayerListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The world comes first, since the calls after it create objects and register resources for
    // it.
    world.emplace();
    platform::PlatformRuntime::Wire();
    GameScenes::RegisterFinishResources();
    GameScenes::CreateUIRoot("FinishUI");
    // The id matches the "7" of the own row in the team test, which is how the list finds the
    // player's side.
    ASSERT_TRUE(DAL::Settings::SetUserId(7));
    // The divisors for a win and a loss differ, so the coins in a row reveal which result was used
    // for it.
    for (const auto& [key, value] : {std::pair{"RewardCoefCoins4Win", "2"}, {"RewardCoefCoins4Lose", "4"}, {"MinCoins4", "0"},
                                     {"MaxExp4Win", "100"}, {"MaxExp4Lose", "100"}, {"MinExp4", "0"}})
      ConfigLoader::ConfigData()[key] = value;
  }
  void TearDown() override { world.reset(); }

  // The rows of a column in order: their name, position and gold labels.
  struct Row {
    std::string name, position, gold;
    glm::vec4 nameColour;
  };
  // Copies the values out, so the result stays valid when a later Show replaces the row objects.
  // Each child of the column must carry a player block, as it is read without a check.
  static std::vector<Row> Rows(const platform::Ref<platform::GameObject>& column) {
    std::vector<Row> rows;
    platform::Transform& t = column.Get()->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
      auto* block = t.GetChild(i)->GetGameObject().GetComponent<FinishPanelPlayerBlock>();
      rows.push_back({block->_labelName.Get()->Text(), block->_labelPosition.Get()->Text(),
                      block->_labelGold.Get()->Text(), block->_labelName.Get()->color});
    }
    return rows;
  }

  std::optional<platform::TestWorld> world;
};

// cat leads with 5 kills despite 9 deaths. Of the three with 3 kills, bob has no deaths and comes
// first, and amy and zed, equal in both, go by name. The colour markup around amy does not appear
// in the label.
TEST_F(FinishPlayerListTest, RowsRankByKillsThenDeathsThenNameAndFadeFromTheFourth) {
  ModeController::SetModeGame(GameMode::Death_Match);
  BattleResults::Players = std::make_shared<std::vector<VirtualPlayer>>(std::vector<VirtualPlayer>{
      Player("zed", 3, 1), Player("[FF0000FF]amy[-]", 3, 1), Player("bob", 3, 0), Player("cat", 5, 9), Player("dan", 0, 0)});
  FinishPanelPlayerList::Show(MatchResult::Win);
  FinishPanelPlayerList* list = FinishPanelPlayerList::instance.Get();
  ASSERT_NE(list, nullptr);
  const std::vector<Row> rows = Rows(list->_transPlayersParentBlue);
  std::vector<std::string> names;
  for (const Row& r : rows) names.push_back(r.name);
  EXPECT_EQ(names, (std::vector<std::string>{"cat", "bob", "amy", "zed", "dan"}));
  // Positions count from 1, so the row at index 3 shows 4.
  EXPECT_EQ(rows[3].position, "4");
  EXPECT_EQ(rows[2].nameColour, glm::vec4(1, 1, 1, 1));
  EXPECT_NE(rows[3].nameColour, glm::vec4(1, 1, 1, 1)) << "the fourth row is not good";

  // A second Show rebuilds the rows of the same list.
  BattleResults::Players->pop_back();
  FinishPanelPlayerList::Show(MatchResult::Lose);
  EXPECT_EQ(FinishPanelPlayerList::instance.Get(), list);
  // One player was removed, which leaves four rows. Had the second Show added to the old rows,
  // there would be nine.
  EXPECT_EQ(Rows(list->_transPlayersParentBlue).size(), 4u);
}

TEST_F(FinishPlayerListTest, TeamSidesSplitAndTheEnemyGetsTheOppositeResult) {
  ModeController::SetModeGame(GameMode::Team_Battle);
  // After the room was left: the own side is that of the own row.
  BattleResults::Players = std::make_shared<std::vector<VirtualPlayer>>(std::vector<VirtualPlayer>{
      Player("me", 1, 0, 2, 40, "7"), Player("mate", 0, 0, 2, 40), Player("foe", 2, 0, 1, 40)});
  // The own row is in team 2, so team 2 fills the blue column: the column follows the player's
  // side and not the team number.
  FinishPanelPlayerList::Show(MatchResult::Win);
  FinishPanelPlayerList* list = FinishPanelPlayerList::instance.Get();
  ASSERT_NE(list, nullptr);
  const std::vector<Row> mine = Rows(list->_transPlayersParentBlue);
  const std::vector<Row> theirs = Rows(list->_transPlayersParentRed);
  ASSERT_EQ(mine.size(), 2u);
  ASSERT_EQ(theirs.size(), 1u);
  EXPECT_EQ(mine[0].gold, "20") << "a win: 40 / 2";
  EXPECT_EQ(theirs[0].gold, "10") << "the enemy lost: 40 / 4";
  EXPECT_TRUE(list->_arrowBlue.Get()->ActiveSelf());

  // A swipe slides to the enemy's column and back; the title in place fades the table in.
  platform::TweenPosition* slide = list->_tweenLists.Get();
  ASSERT_NE(slide, nullptr);
  platform::Transform& columns = slide->GetTransform();
  list->SwipeLists(1);
  // The extra tenth of a second takes the run past the end of the slide, so the column stands
  // exactly at its target.
  world->RunFor(slide->duration + 0.1);
  EXPECT_FLOAT_EQ(columns.LocalPosition().x, slide->to.x);
  EXPECT_EQ(list->_state, 1);
  // Asking for the column already in view leaves the state as it is.
  list->SwipeLists(1);  // already there
  EXPECT_EQ(list->_state, 1);
  list->SwipeLists(0);
  world->RunFor(slide->duration + 0.1);
  EXPECT_FLOAT_EQ(columns.LocalPosition().x, slide->from.x);
  world->RunFor(3.0);
  HudTween* fade = list->_tweenListAlpha.Get();
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->target->Alpha(), 1.0f);

  // "Next" fades the table out and then takes it away.
  const platform::Ref<FinishPanelPlayerList> alive(list);
  auto* next = list->_buttonNext->GetComponent<platform::UIButton>();
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(next->ReceiveMessage("OnClick", {})) << "a tap";
  EXPECT_FALSE(list->_buttonNext->ActiveSelf());
  // Half of the fade leaves the table partly transparent, which proves a gradual change and not a
  // jump.
  world->RunFor(fade->duration / 2);
  EXPECT_LT(fade->target->Alpha(), 1.0f);
  EXPECT_GT(fade->target->Alpha(), 0.0f);
  // Runs the other half with a margin of 0.2 seconds, in which the list is destroyed.
  world->RunFor(fade->duration / 2 + 0.2);
  EXPECT_FALSE(alive) << "gone once faded";
}

TEST_F(FinishPlayerListTest, BattleRoyaleAndArenaShowNoList) {
  // The result holds a player, so it is the mode and not an empty result that keeps the list away.
  BattleResults::Players = std::make_shared<std::vector<VirtualPlayer>>(std::vector<VirtualPlayer>{Player("a", 1, 0)});
  for (GameMode mode : {GameMode::Battle_Royale, GameMode::Arena}) {
    ModeController::SetModeGame(mode);
    FinishPanelPlayerList::Show(MatchResult::Win);
    EXPECT_FALSE(FinishPanelPlayerList::instance);
  }
}

}  // namespace
