// The score panels of a running match over the live player records: the HUD panels of the
// deathmatch and team battle templates (rows sorted and named by kills, filled again in place on a
// property change only when properties came with it), and the pause menu's table refreshed in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Events.h"
#include "core/GameModules.h"
#include "core/GlobalVariables.h"
#include "platform/engine/TestWorld.h"
#include "platform/realtime/RealtimeTypes.h"
#include "platform/resource/Resources.h"
#include "platform/runtime/PlatformRuntime.h"
#include "rooms/ModeController.h"
#include "tests/support/CleanRun.h"
#include "tests/support/MenuStack.h"
#include "ui/MatchHooks.h"
#include "ui/MenuEvents.h"
#include "ui/PauseMenu.h"
#include "ui/hud/ScorePanels.h"
#include "ui/pause/PausePanelPlayerList.h"

namespace {

// The running match's records, as the match hands them to the menus.
std::vector<std::shared_ptr<VirtualPlayer>> players;

const std::vector<std::shared_ptr<VirtualPlayer>>& LivePlayers() { return players; }

// A notice's table of changes, handed on as the match does.
const platform::RealtimeTable kNoChanges;

class ScoreTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<platform::TestWorld>();
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
    savedHook = MatchHooks::livePlayers;
    MatchHooks::livePlayers = &LivePlayers;
    world->Step();
  }
  void TearDown() override {
    players.clear();
    MatchHooks::livePlayers = savedHook;
    world.reset();
  }

  VirtualPlayer& AddPlayer(const std::string& id, const std::string& name, int kills, int deaths, int team = 0) {
    auto player = std::make_shared<VirtualPlayer>();
    player->Id = id;
    player->Nickname = name;
    player->Kills = kills;
    player->Deaths = deaths;
    player->Team = team;
    players.push_back(player);
    return *player;
  }

  static std::vector<std::string> RowNames(const ScoreBase& panel) {
    std::vector<std::string> names;
    for (const auto& row : panel.ScoreObjects)
      if (row) names.push_back(row->Name());
    return names;
  }

  static std::vector<std::string> ChildNames(const platform::GameObject& grid) {
    std::vector<std::string> names;
    for (int i = 0; i < grid.GetTransform().ChildCount(); ++i)
      names.push_back(grid.GetTransform().GetChild(i)->GetGameObject().Name());
    return names;
  }

  std::unique_ptr<platform::TestWorld> world;
  const std::vector<std::shared_ptr<VirtualPlayer>>& (*savedHook)() = nullptr;
};

TEST_F(ScoreTablesTest, TheDeathmatchPanelSortsAndNamesItsRowsByKillsAndFollowsPropertyChanges) {
  AddPlayer("1", "[ff0000]Ace[-]", 7, 2);
  AddPlayer("2", "Bolt", 3, 1);
  VirtualPlayer& comet = AddPlayer("3", "Comet", 3, 0);
  comet.IsDead = true;
  platform::GameObject* hud = platform::Resources::Instantiate("UI/Battle/DeathmatchUI");
  ASSERT_NE(hud, nullptr);
  auto* panel = hud->GetComponentInChildren<ScoreDeathMatch>();
  ASSERT_NE(panel, nullptr) << "the deathmatch HUD carries its score panel";
  // Kills down, then deaths up; the name without its colour tags.
  EXPECT_EQ(RowNames(*panel), (std::vector<std::string>{"0007/Ace", "0003/Comet", "0003/Bolt"}));
  auto* deadRow = panel->ScoreObjects[1]->GetComponent<ScoreItem>();
  EXPECT_EQ(deadRow->_playerName->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)) << "a dead player's name is grey";
  EXPECT_EQ(panel->ScoreObjects[0]->GetComponent<ScoreItem>()->_playerName->color, glm::vec4(1.0f));
  EXPECT_EQ(deadRow->_playerDeaths->Text(), "0");

  // A property change without properties changes nothing; with them the rows are rebuilt.
  players[1]->Kills = 12;
  Events::OnPlayerPropertiesChange({std::any(static_cast<platform::RealtimePlayer*>(nullptr)), std::any()});
  EXPECT_EQ(RowNames(*panel).front(), "0007/Ace");
  std::vector<platform::GameObject*> before;
  for (const auto& row : panel->ScoreObjects) before.push_back(row.Get());
  Events::OnPlayerPropertiesChange(
      {std::any(static_cast<platform::RealtimePlayer*>(nullptr)), std::any(&kNoChanges)});
  world->Step();
  EXPECT_EQ(RowNames(*panel), (std::vector<std::string>{"0012/Bolt", "0007/Ace", "0003/Comet"}));
  EXPECT_EQ(ChildNames(*panel->_grid).size(), 3u) << "no row left over";
  // Filled again in place: a change a frame in a full match must not copy every row anew.
  for (const auto& row : panel->ScoreObjects)
    EXPECT_NE(std::find(before.begin(), before.end(), row.Get()), before.end()) << row->Name() << " is a new copy";
  // A player fewer: its row goes.
  players.pop_back();
  Events::OnPlayerConnected(nullptr);
  world->Step();
  EXPECT_EQ(ChildNames(*panel->_grid).size(), 2u);

  // A disabled panel no longer listens.
  panel->GetGameObject().SetActive(false);
  AddPlayer("4", "Dash", 1, 0);
  Events::OnPlayerConnected(nullptr);
  EXPECT_EQ(panel->ScoreObjects.size(), 2u);
}

// A frame's property changes fill the rows again only when something a row shows has changed:
// each shown field of a record, the own side, against a change that no row shows.
TEST_F(ScoreTablesTest, TheHudPanelFillsItsRowsAgainOnlyWhenWhatTheyShowChanged) {
  GlobalVariables::myTeam = 1;
  AddPlayer("1", "Ace", 2, 0, 1);
  AddPlayer("2", "Bolt", 5, 1, 2);
  platform::GameObject* hud = platform::Resources::Instantiate("UI/Battle/TeamBattleUI");
  ASSERT_NE(hud, nullptr);
  auto* panel = hud->GetComponentInChildren<ScoreTeamFight>();
  ASSERT_NE(panel, nullptr);
  const struct {
    const char* change;
    std::function<void()> apply;
    bool refills;
  } cases[] = {
      {"experience", [] { players[0]->Exp += 10; }, false},
      {"kills", [] { players[0]->Kills = 3; }, true},
      {"deaths", [] { players[1]->Deaths = 2; }, true},
      {"nickname", [] { players[1]->Nickname = "Bolt2"; }, true},
      {"dead", [] { players[0]->IsDead = true; }, true},
      {"team", [] { players[1]->Team = 1; }, true},
      {"own side", [] { GlobalVariables::myTeam = 2; }, true},
      {"nothing", [] {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    // A mark on every row that only a fill takes away.
    for (const auto& row : panel->ScoreObjects) row->GetComponent<ScoreItem>()->_playerDeaths->SetText("mark");
    c.apply();
    Events::OnPlayerPropertiesChange(
        {std::any(static_cast<platform::RealtimePlayer*>(nullptr)), std::any(&kNoChanges)});
    world->Step();
    for (const auto& row : panel->ScoreObjects)
      EXPECT_EQ(row->GetComponent<ScoreItem>()->_playerDeaths->Text() != "mark", c.refills) << row->Name();
  }
  EXPECT_EQ(ChildNames(*panel->_leftGrid), (std::vector<std::string>{"0005/Bolt2", "0003/Ace"})) << "both on the other side";
}

TEST_F(ScoreTablesTest, TheTeamPanelPutsTheOwnSideRight) {
  GlobalVariables::myTeam = 1;
  AddPlayer("1", "Mine", 2, 0, 1);
  AddPlayer("2", "Theirs", 5, 0, 2);
  AddPlayer("3", "MineToo", 4, 0, 1);
  platform::GameObject* hud = platform::Resources::Instantiate("UI/Battle/TeamBattleUI");
  ASSERT_NE(hud, nullptr);
  auto* panel = hud->GetComponentInChildren<ScoreTeamFight>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(ChildNames(*panel->_rightGrid), (std::vector<std::string>{"0004/MineToo", "0002/Mine"}));
  EXPECT_EQ(ChildNames(*panel->_leftGrid), (std::vector<std::string>{"0005/Theirs"}));
}

TEST_F(ScoreTablesTest, ThePauseTableRefreshesInPlaceAndLeavesOutNamelessRecords) {
  testsupport::MenuStack stack;
  world->Step();
  AddPlayer("1", "Ace", 1, 0);
  AddPlayer("2", "", 9, 0);
  AddPlayer("3", "Bolt", 2, 0);
  MenuEvents::OpenMenuEvent(MenuType::Pause);
  world->Step(2);
  PauseMenu* pause = stack.Opened<PauseMenu>();
  ASSERT_NE(pause, nullptr);
  auto* table = pause->GetComponent<PausePanelPlayerList>();
  ASSERT_NE(table, nullptr);
  ASSERT_NE(pause->GetComponent<ScorePanelPlayer>(), nullptr) << "the pause menu refreshes its table";
  platform::GameObject& blue = *table->_transPlayersParentBlue;

  auto rows = [&] {
    std::vector<std::string> names;
    for (int i = 0; i < blue.GetTransform().ChildCount(); ++i)
      if (auto* block = blue.GetTransform().GetChild(i)->GetGameObject().GetComponent<PausePanelPlayerBlock>())
        names.push_back(block->_labelName->Text());
    return names;
  };
  table->UpdatePlayers();
  EXPECT_EQ(rows(), (std::vector<std::string>{"Bolt", "Ace"})) << "no row for a record without a nickname";
  platform::GameObject* firstRow = &blue.GetTransform().GetChild(0)->GetGameObject();

  AddPlayer("4", "Comet", 5, 0);
  Events::OnPlayerConnected(nullptr);
  EXPECT_EQ(rows(), (std::vector<std::string>{"Comet", "Bolt", "Ace"}));
  EXPECT_EQ(&blue.GetTransform().GetChild(0)->GetGameObject(), firstRow) << "rows are reused, not rebuilt";

  players.resize(1);
  Events::OnPlayerDisonnected(nullptr);
  world->Step();
  EXPECT_EQ(rows(), (std::vector<std::string>{"Ace"})) << "surplus rows are destroyed";
}

}  // namespace
