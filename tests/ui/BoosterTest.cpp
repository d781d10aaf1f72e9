// The booster in the real garage: its widget counts down a saved booster and opens the menu
// with the two amounts and the time left; the menu closes under two seconds left, the widget
// hides when the booster ends, and with no booster the widget stays hidden and the menu closes
// as soon as it opens.
#include <gtest/gtest.h>

#include <string>

#include "core/ConfigLoader.h"
#include "core/DateManager.h"
#include "core/GameModules.h"
#include "core/GetServerDateTime.h"
#include "platform/engine/TestWorld.h"
#include "platform/object/Object.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UI.h"
#include "rewards/QuelBaff.h"
#include "tests/support/CleanRun.h"
#include "tests/support/GamesServicePrompt.h"
#include "ui/MenuEvents.h"
#include "ui/MenuController.h"
#include "ui/garage/BoosterPanels.h"

namespace {

constexpr const char* kBoosterButton = "GarageUI/MainScreen/Main/BoosterWidget/ButtonBooster";

class BoosterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
    GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 0, 0);
    ConfigLoader::ConfigData()["BoosterOfVorpityGold"] = "50";
    ConfigLoader::ConfigData()["BoosterOfVorpityExp"] = "20";
    testsupport::GamesServicePromptShownToday();
  }
  void LoadGarage() {
    DateManager::Instance();
    ASSERT_TRUE(platform::SceneManager::LoadScene("GaragePlayer"));
    world.Step(3);
    // The task panel opens by itself on a new player's first visit.
    MenuController::Instance()->CloseAll();
    world.Step(2);
  }
  static QuelBaffPanel* OpenPanel() {
    auto* panel = platform::Object::FindObjectOfType<QuelBaffPanel>();
    return panel && panel->IsOpened() ? panel : nullptr;
  }
  static bool WidgetShown() {
    platform::GameObject* button = platform::UI::Find(kBoosterButton);
    return button && button->ActiveInHierarchy();
  }

  platform::TestWorld world;
};

TEST_F(BoosterTest, ASavedBoosterCountsDownInTheGarageAndItsMenuShowsTheAmountsUntilTheEnd) {
  platform::Storage::Protected().SetString(QuelBaff::PrefsKey, R"({"length":60.0,"timeStart":"2026-12-28 11:30:00"})");
  LoadGarage();
  ASSERT_TRUE(WidgetShown());
  platform::GameObject* timer = platform::UI::Find(std::string(kBoosterButton) + "/Timer");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->GetComponent<platform::UILabel>()->Text(), "0:30:00");

  ASSERT_TRUE(platform::UI::Click(kBoosterButton));
  world.Step(3);
  QuelBaffPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->_mainText->Text(), platform::Localization::Format(QuelBaffPanel::TextKey, "[ffffff]00:30:00[aaaaaa]", 50, 20));
  EXPECT_FALSE(WidgetShown()) << "the widget steps aside while a menu is open";

  GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 29, 58);
  world.RunFor(0.6);
  ASSERT_EQ(OpenPanel(), panel) << "two seconds left still count down";
  GetServerDateTime::dtm = GetServerDateTime::dtm.AddSeconds(0.5);
  world.RunFor(0.6);
  world.Step(2);
  EXPECT_EQ(OpenPanel(), nullptr) << "under two seconds left the menu closes";
  EXPECT_TRUE(WidgetShown());

  GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 30, 1);
  DateManager::Instance()->CheckCountersImidiately();
  world.Step(2);
  EXPECT_FALSE(WidgetShown()) << "the end of the booster hides the widget";
}

TEST_F(BoosterTest, WithoutABoosterTheWidgetStaysHiddenAndTheMenuClosesAtOnce) {
  LoadGarage();
  world.RunFor(1.0);
  EXPECT_FALSE(WidgetShown());
  MenuEvents::OpenMenuEvent(MenuType::BoosterOfVorpity);
  world.Step(3);
  EXPECT_EQ(OpenPanel(), nullptr);
}

}  // namespace
