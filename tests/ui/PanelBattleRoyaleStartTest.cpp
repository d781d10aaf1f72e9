// The battle-royale start panel: a device with too little memory is turned away; the fliers
// and trails of the game data show as tiles of their kind, in a new order each time.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/CoreReset.h"
#include "core/ServiceCallLog.h"
#include "platform/app/Application.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UITexture.h"
#include "ui/MenuEvents.h"
#include "ui/PanelBattleRoyaleStart.h"

namespace {

// Two entries in the Fliers slot and four in Lines, so a showing must produce six tiles. The slot,
// not the entry's name, is the field that states the kind.
constexpr const char* kCatalog = R"(@BR_TrailsMechanisms Flier_1
Slot=Fliers
@BR_TrailsMechanisms Flier_2
Slot=Fliers
@BR_TrailsMechanisms Trail_1
Slot=Lines
@BR_TrailsMechanisms Trail_2
Slot=Lines
@BR_TrailsMechanisms Trail_3
Slot=Lines
@BR_TrailsMechanisms Trail_4
Slot=Lines
)";

// Builds the panel by hand with a grid and two tile templates, and calls DoShow directly without a
// menu stack. The memory size and game data are process-wide, so they are reset around each test.
class PanelBattleRoyaleStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreReset::ResetAll();
    platform::ResetSharedGameData();
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(kCatalog)));
    platform::GameObject* object = platform::GameObject::Create("Panel_BattleRoyaleStart");
    panel = object->AddComponent<PanelBattleRoyaleStart>();
    panel->_itemGrid = platform::GameObject::Create("Grid")->AddComponent<platform::UIGrid>();
    panel->_itemTemplateFlier = Template("FlierTile");
    panel->_itemTemplateLine = Template("LineTile");
    world.Step();
  }
  void TearDown() override {
    platform::Application::SetSystemMemorySizeMb(0);
    CoreReset::ResetAll();
    platform::ResetSharedGameData();
  }
  // The template is inactive so that it doesn't show as a tile itself; the tiles made for the grid
  // must therefore end up active, which the second test checks.
  static platform::GameObject* Template(const char* name) {
    platform::GameObject* tile = platform::GameObject::Create(name);
    tile->AddComponent<platform::UITexture>();
    tile->SetActive(false);
    return tile;
  }
  // Listens only while DoShow runs, so it reports true only for a close raised during that call,
  // not one in a later frame.
  bool ShownAndClosed(int memoryMb) {
    platform::Application::SetSystemMemorySizeMb(memoryMb);
    bool closed = false;
    MenuEvents::OnCloseMenu += {ListenerKey::Slot(this, 0), [&closed](MenuType type) {
                                  // Once true, the flag stays true, so a later close of some other
                                  // menu can't clear it.
                                  closed = closed || type == MenuType::BattleRoyaleStart;
                                }};
    panel->DoShow(nullptr);
    MenuEvents::OnCloseMenu.Remove(ListenerKey::Slot(this, 0));
    return closed;
  }

  platform::TestWorld world;
  platform::LogCapture log;
  PanelBattleRoyaleStart* panel = nullptr;
};

TEST_F(PanelBattleRoyaleStartTest, ADeviceUnder600MegabytesIsTurnedAway) {
  // The limit is exclusive: 599 is refused and 600 is let in. Zero stands for an unknown size and
  // must not count as too little.
  EXPECT_TRUE(ShownAndClosed(599));
  EXPECT_TRUE(log.Contains("1085"));
  EXPECT_FALSE(ShownAndClosed(600));
  EXPECT_FALSE(ShownAndClosed(0)) << "an unknown memory size";
}

TEST_F(PanelBattleRoyaleStartTest, EveryItemIsATileOfItsKindInANewOrderEachTime) {
  std::set<std::vector<std::string>> orders;
  for (int show = 0; show < 8; ++show) {
    ShownAndClosed(0);
    // A frame passes before the tiles are read, and before the next showing replaces them.
    world.Step();
    std::vector<std::string> tiles = panel->Tiles();
    ASSERT_EQ(tiles.size(), 6u);
    // Recorded before the sort below, which would turn all the orders into one.
    orders.insert(tiles);
    std::sort(tiles.begin(), tiles.end());
    EXPECT_EQ(tiles, (std::vector<std::string>{"Flier_1", "Flier_2", "Trail_1", "Trail_2", "Trail_3", "Trail_4"}));
  }
  // Six tiles have 720 orders. If these are equally likely, eight identical showings have a chance
  // of 1 in 720 to the seventh power, so the check practically never fails by luck.
  EXPECT_GT(orders.size(), 1u) << "the order changes between showings";
  platform::Transform& grid = panel->_itemGrid->GetTransform();
  // Eight showings of six tiles would leave 48 children if the old ones stayed in the grid.
  ASSERT_EQ(grid.ChildCount(), 6) << "the tiles of earlier showings are gone";
  for (int i = 0; i < grid.ChildCount(); ++i) {
    platform::GameObject& tile = grid.GetChild(i)->GetGameObject();
    const std::string& texture = tile.GetComponent<platform::UITexture>()->textureName;
    // A search from position 0 that returns 0 is a prefix test, so a tile may carry a suffix after
    // its template's name. The texture name tells which template is expected.
    EXPECT_EQ(tile.Name().rfind(texture.find("Flier") != std::string::npos ? "FlierTile" : "LineTile", 0), 0u) << texture;
    EXPECT_EQ(texture.rfind("bricons/", 0), 0u);
    EXPECT_TRUE(tile.ActiveSelf());
  }
}

}  // namespace
