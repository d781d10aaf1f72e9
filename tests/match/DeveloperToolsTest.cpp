// The developer tools: the scene-load log that the start screen keeps for the whole run clears
// the in-battle flag when the garage loads; the developer console opens from the garage only
// under the developer flag, and its tweaks take only numbers and real dates.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/GameModules.h"
#include "core/GetServerDateTime.h"
#include "core/GlobalVariables.h"
#include "match/world/DeveloperConsole.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILabel.h"
#include "server/library/Settings.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/UserData.h"
#include "ui/MenuController.h"
#include "core/startup/InternetCheckStep.h"
#include "platform/engine/TestWorld.h"
#include "platform/log/Log.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "rooms/ModeController.h"
#include "scenes/GameScenes.h"
#include "server/HostNameProbe.h"
#include "server/storage.h"
#include "tests/support/CleanRun.h"

namespace {

class NoNetwork final : public HostLookup {
 public:
  bool Begin(const std::string&) override { return true; }
  Status Poll() override { return Status::Failed; }
};

TEST(SceneLoadingLog, LoadingTheGarageAfterTheStartScreenClearsTheInBattleFlag) {
  std::optional<platform::TestWorld> world;
  world.emplace();
  platform::PlatformRuntime::Wire();
  GameModules::Installed().RegisterRun();
  InternetCheckStep::SetResolver([](const std::string&) { return true; });
  HostNameProbe::SetLookup(std::make_unique<NoNetwork>());
  ASSERT_TRUE(platform::SceneManager::LoadScene(GameScenes::Start));
  world->Step();

  ModeController::IsInBattle = true;
  platform::LogCapture log;
  ASSERT_TRUE(platform::SceneManager::LoadScene(storage::Scene::GARAGE_PLAYER));
  world->Step();
  EXPECT_FALSE(ModeController::IsInBattle);
  EXPECT_EQ(log.Count("<color=maroon><b>GaragePlayer scene loaded (in Single mode)</b></color>"), 1u);
  world.reset();
}

class DevConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
    // The test build has the console whether or not this build registers it.
    platform::SceneManager::RegisterScene(UI_Console::SceneName, GameScenes::DevConsoleIndex, GameScenes::BuildDevConsole);
    NetworkReachability::SetReachable(true);
    GetServerDateTime::dtm = DateTime(2026, 4, 10, 10, 0, 0);
  }
  static bool ActiveScene(std::string_view name) { return platform::SceneManager::GetActiveScene().Name() == name; }
  void OpenConsole() {
    ASSERT_TRUE(platform::SceneManager::LoadScene(UI_Console::SceneName));
    world.Step(2);
  }
  static bool Shown(std::string_view path) {
    platform::GameObject* object = platform::UI::Find(path);
    return object && object->ActiveInHierarchy();
  }
  static void Type(std::string_view input, std::string_view text) {
    ASSERT_TRUE(platform::UI::Type(std::string("DevConsoleUI/Console/Account/") + std::string(input), text));
  }
  static void Press(std::string_view button) {
    ASSERT_TRUE(platform::UI::Click(std::string("DevConsoleUI/Console/Account/") + std::string(button)));
  }

  platform::TestWorld world;
};

TEST_F(DevConsoleTest, TheGarageOpensTheConsoleOnlyUnderTheDeveloperFlag) {
  ASSERT_TRUE(platform::SceneManager::LoadScene(storage::Scene::GARAGE_PLAYER));
  world.Step(3);
  EXPECT_FALSE(Shown("GarageUI/MainScreen/Main/ButtonDevConsole")) << "the flag starts off";

  GlobalVariables::debug = true;
  ASSERT_TRUE(platform::SceneManager::LoadScene(storage::Scene::GARAGE_PLAYER));
  world.Step(3);
  MenuController::Instance()->CloseAll();
  world.Step(2);
  ASSERT_TRUE(Shown("GarageUI/MainScreen/Main/ButtonDevConsole"));
  ASSERT_TRUE(platform::UI::Click("GarageUI/MainScreen/Main/ButtonDevConsole"));
  for (int frame = 0; frame < 200 && !ActiveScene(UI_Console::SceneName); ++frame) world.Step();
  ASSERT_TRUE(ActiveScene(UI_Console::SceneName));
  world.Step(2);
  EXPECT_TRUE(Shown("DevConsoleUI/Console/General")) << "the general page first";
  EXPECT_FALSE(Shown("DevConsoleUI/Console/Account"));

  ASSERT_TRUE(DAL::Settings::SetUserId(4242));
  ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Toolbar/ButtonPadServerData"));
  EXPECT_TRUE(Shown("DevConsoleUI/Console/ServerData"));
  EXPECT_FALSE(Shown("DevConsoleUI/Console/General"));
  EXPECT_EQ(platform::UI::Find("DevConsoleUI/Console/ServerData/NumID")->GetComponent<platform::UILabel>()->Text(), "4242");
}

TEST_F(DevConsoleTest, TheLevelTakesAByteAfterTheExperienceIsZeroed) {
  DataTransfer::UserData::Level = 5;
  DataTransfer::UserData::Score = 900;
  OpenConsole();
  ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Toolbar/ButtonPadAccount"));
  platform::LogCapture log;
  Type("InputLevel", "300");
  Press("ButtonSetLevel");
  EXPECT_EQ(DataTransfer::UserData::Score, 0) << "the experience goes first";
  EXPECT_EQ(DataTransfer::UserData::Level, 5) << "300 is not a byte";
  EXPECT_TRUE(log.Contains("level \"300\" is not a number"));

  Type("InputLevel", "12");
  Press("ButtonSetLevel");
  EXPECT_EQ(DataTransfer::UserData::Level, 12);

  // No text runs as anything but a number.
  Type("InputLevel", "12; rm");
  Press("ButtonSetLevel");
  EXPECT_EQ(DataTransfer::UserData::Level, 12);
}

TEST_F(DevConsoleTest, TheTestDateMustBeARealDate) {
  OpenConsole();
  ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Toolbar/ButtonPadAccount"));
  platform::Ref<GetServerDateTime> clock = GetServerDateTime::Instance();
  ASSERT_TRUE(clock);
  const DateTime before = GetServerDateTime::dtm;
  struct Case {
    const char* day;
    const char* month;
    const char* year;
  };
  for (const Case& bad : {Case{"31", "4", "2026"}, Case{"29", "2", "2026"}, Case{"x", "4", "2026"}, Case{"1", "13", "2026"}}) {
    SCOPED_TRACE(std::string(bad.day) + "." + bad.month + "." + bad.year);
    Type("InputDay", bad.day);
    Type("InputMonth", bad.month);
    Type("InputYear", bad.year);
    ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Console/Account/ButtonSetTestTime"));
    EXPECT_FALSE(clock->test);
    EXPECT_EQ(clock->testTime, "dd.MM.yyyy HH:mm:ss");
  }
  Type("InputDay", "30");
  Type("InputMonth", "4");
  ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Console/Account/ButtonSetTestTime"));
  EXPECT_TRUE(clock->test);
  EXPECT_EQ(clock->testTime, "30.04.2026 10:00:00") << "at the current server hour";
  EXPECT_EQ(GetServerDateTime::dtm, before) << "nothing reads the test date";
}

}  // namespace
