// The player panels through a real menu stack: the contact window the pause table opens for a
// row's player (friend button, the copied id, the complaint that needs a reason), the statistics
// screen's rows and the start scene's ban notice.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameModules.h"
#include "platform/engine/TestWorld.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UI.h"
#include "server/library/Settings.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserStatistic.h"
#include "social/FriendsController.h"
#include "tests/support/CleanRun.h"
#include "tests/support/MenuStack.h"
#include "ui/KeyValueObject.h"
#include "ui/MenuEvents.h"
#include "ui/UIBanController.h"
#include "ui/pause/PausePanelPlayerList.h"
#include "ui/player/BattleContactWindow.h"
#include "ui/player/UserInfoPanel.h"

namespace {

using testsupport::MenuStack;

// Each test builds its own world and menu stack, opens a panel the way the game does, and then
// looks the panel up in the stack. For the contact window, the row's id and name travel from a
// pause table block through AddToFriend into the window, where the tests press buttons by name.
// The friends list, user figures and ban notice are static, so tests write them directly before
// the panel is opened. Opening and closing take effect over world steps, so a lookup has to follow
// a step.
class PlayerPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<platform::TestWorld>();
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
    // The stack is held in an optional so that it can be built here, once the world exists and the
    // modules are registered, rather than along with the fixture's members.
    stack.emplace();
    world->Step();
  }
  // The world goes first; the stack stays in its optional until the fixture itself is destroyed,
  // so its destructor runs with no world left.
  void TearDown() override { world.reset(); }

  // The pause table's friend button for a row of user id 42.
  BattleContactWindow* ContactFromTheTable() {
    // The block is built on a bare object and only the two fields needed to identify the player
    // are filled, so no match or table has to run.
    platform::GameObject* row = platform::GameObject::Create("Row");
    auto* block = PausePanelPlayerBlock::Build(*row);
    block->_currentUserId = "42";
    block->_currentUserName = "Rival";
    block->AddToFriend();
    // The steps give the requested window time to open; the lookup then returns null if none is
    // open, which callers have to check.
    world->Step(2);
    return stack->Opened<BattleContactWindow>();
  }

  // Looks for a button by its object's name below the window and clicks it through its path in the
  // UI. If several share the name, the last one found is used. The result is false when there is
  // no such button or the click fails.
  bool Press(BattleContactWindow& window, const char* button) {
    platform::GameObject* object = nullptr;
    for (auto* each : window.GetGameObject().GetComponentsInChildren<platform::UIButton>())
      if (each->GetGameObject().Name() == button) object = &each->GetGameObject();
    return object && platform::UI::Click(MenuStack::PathOf(*object));
  }

  std::unique_ptr<platform::TestWorld> world;
  std::optional<MenuStack> stack;
};

TEST_F(PlayerPanelsTest, TheContactWindowCopiesTheContactedPlayersIdAndAComplaintNeedsAReason) {
  BattleContactWindow* window = ContactFromTheTable();
  ASSERT_NE(window, nullptr) << "the table opens the contact window";
  // The row carries the id as the text "42", while the window holds it as the number 42.
  EXPECT_EQ(window->_userId, 42);
  EXPECT_EQ(window->_nickname->Text(), "Rival");
  EXPECT_TRUE(window->_buttonAddFriend->ActiveSelf());
  platform::Clipboard::SetText("");
  ASSERT_TRUE(Press(*window, BattleContactWindow::CopyIdButton));
  EXPECT_EQ(platform::Clipboard::Text(), "42") << "the contacted player's id, not the own one";
  world->Step(2);
  EXPECT_EQ(stack->Opened<BattleContactWindow>(), nullptr) << "the copy closes the window";

  // The copy closed the first window, so the old pointer is replaced by that of a newly opened
  // one.
  window = ContactFromTheTable();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(Press(*window, BattleContactWindow::ComplaintButton));
  EXPECT_TRUE(window->_complaintTab->ActiveSelf());
  EXPECT_FALSE(window->_buttonsTab->ActiveSelf());
  ASSERT_TRUE(Press(*window, BattleContactWindow::SendComplaintButton));
  world->Step(2);
  // Comparing with the earlier pointer shows that this very window stayed open, not that another
  // took its place.
  EXPECT_EQ(stack->Opened<BattleContactWindow>(), window) << "no reason chosen: the window stays";
  // Any reason will do, so the first item is picked; this needs a dropdown list that is not empty.
  ASSERT_TRUE(platform::UI::Choose(MenuStack::PathOf(window->_dropdownComplaint->GetGameObject()),
                                   window->_dropdownComplaint->Items().front()));
  ASSERT_TRUE(Press(*window, BattleContactWindow::SendComplaintButton));
  world->Step(2);
  EXPECT_EQ(stack->Opened<BattleContactWindow>(), nullptr);
}

TEST_F(PlayerPanelsTest, AFriendAlreadyGetsNoAddFriendButtonAndAWindowWithoutAPlayerClosesItself) {
  FriendsController::Row friendRow;
  friendRow.Id = 42;
  friendRow.State = FriendsController::Status::Friendship;
  // The friend record has to be in the static list before the window opens, and its id 42 has to
  // match the row's id for the button to be hidden.
  FriendsController::Friends.push_back(friendRow);
  BattleContactWindow* window = ContactFromTheTable();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->_buttonAddFriend->ActiveSelf());
  window->Close();
  world->Step(2);

  // The menu is requested by type alone, with no player passed along, so the window has nobody to
  // show and is gone two steps later.
  MenuEvents::OpenMenuEvent(MenuType::BattleContact);
  world->Step(2);
  EXPECT_EQ(stack->Opened<BattleContactWindow>(), nullptr);
}

TEST_F(PlayerPanelsTest, TheStatisticsListShowsThePlayersFigures) {
  DataTransfer::UserData::Name = "Nova";
  DataTransfer::UserData::Level = 7;
  DataTransfer::UserData::Score = 1234;
  DataTransfer::UserStatistic::KillCounter = 55;
  DataTransfer::UserStatistic::Wins = 9;
  DataTransfer::UserStatistic::MaxScoreArena = 300;
  DAL::Settings::SetUserId(4242);
  MenuEvents::OpenMenuEvent(MenuType::Stats);
  world->Step(2);
  UserInfoPanel* panel = stack->Opened<UserInfoPanel>();
  ASSERT_NE(panel, nullptr);
  auto* stats = panel->GetGameObject().GetComponentInChildren<StatsPanel>();
  ASSERT_NE(stats, nullptr);
  std::vector<std::string> shown;
  platform::Transform& grid = stats->myGrid->GetTransform();
  // Rows are read in child order, so the comparison below checks their sequence and number as well
  // as their texts. Each child must carry a KeyValueObject, as its labels are read directly.
  for (int i = 0; i < grid.ChildCount(); ++i) {
    auto* pair = grid.GetChild(i)->GetGameObject().GetComponent<KeyValueObject>();
    shown.push_back(pair->KeyLabel->Text() + "=" + pair->ValueLabel->Text());
  }
  // Titles are looked up by key, so the expected rows hold for whichever language is loaded.
  auto title = [](const char* key) { return platform::Localization::Get(key); };
  EXPECT_EQ(shown, (std::vector<std::string>{title("0137") + "=Nova", title("0355") + "=4242", title("0103") + "=7",
                                             title("0101") + "=1234", title("0371") + "=55", title("0102") + "=9",
                                             title("0622") + "=300"}));
}

TEST_F(PlayerPanelsTest, TheBanSwitchShowsTheNoticeOnlyWhileOneExists) {
  UIBanController::SetActive(true);  // no notice yet: nothing happens
  platform::GameObject* root = platform::GameObject::Create("StartUI");
  UIBanController* ban = UIBanController::Create(*root);
  ASSERT_TRUE(UIBanController::banPanelStatic);
  EXPECT_FALSE(UIBanController::banPanelStatic->ActiveSelf());
  UIBanController::SetActive(true);
  EXPECT_TRUE(UIBanController::banPanelStatic->ActiveSelf());
  UIBanController::SetActive(false);
  EXPECT_FALSE(UIBanController::banPanelStatic->ActiveSelf());
  platform::Object::DestroyImmediate(&ban->GetGameObject());
  // With the notice destroyed, the static switch has to cope with its absence again. There is
  // nothing to compare here: the test passes by getting through the call.
  UIBanController::SetActive(true);
}

}  // namespace
