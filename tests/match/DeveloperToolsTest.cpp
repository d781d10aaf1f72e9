// The developer tools: the scene-load log that the start screen keeps for the whole run clears
// the in-battle flag when the garage loads; the developer console opens from the garage only
// under the developer flag, and its tweaks take only numbers and real dates.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/GameModules.h"
#include "core/GetServerDateTime.h"
#include "core/GlobalVariables.h"
#include "match/LevelController.h"
#include "match/world/DeveloperConsole.h"
#include "match/world/DeveloperTools.h"
#include "platform/object/Object.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "server/library/Settings.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/UserData.h"
#include "ui/MenuController.h"
#include "core/startup/InternetCheckStep.h"
#include "platform/engine/TestWorld.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/services/LocalNotifications.h"
#include "platform/storage/Storage.h"
#include "peers/gameserver/GameServerPeer.h"
#include "server/TransferController.h"
#include "server/library/account/api/AccountAPI.h"
#include "social/NotificationController.h"
#include "ui/LoadingPanel.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "rooms/ModeController.h"
#include "scenes/GameScenes.h"
#include "scenes/ScenesModule.h"
#include "server/HostNameProbe.h"
#include "server/storage.h"
#include "tests/support/CleanRun.h"
#include "tests/support/UiRead.h"

namespace {

using testsupport::Shown;

// Takes each lookup and reports failure at the first poll, so a probe using it gets its answer at
// once and never depends on the machine's real network.
class NoNetwork final : public HostLookup {
 public:
  bool Begin(const std::string&) override { return true; }
  Status Poll() override { return Status::Failed; }
};

TEST(SceneLoadingLog, LoadingTheGarageAfterTheStartScreenClearsTheInBattleFlag) {
  // Held in an optional so that the test can end the world by reset() while the log capture still
  // lives; at the closing brace the capture, declared later, would be destroyed first.
  std::optional<platform::TestWorld> world;
  world.emplace();
  platform::PlatformRuntime::Wire();
  GameModules::Installed().RegisterRun();
  // Both replacements go in before the Start scene loads, since its steps may look up hosts as
  // soon as frames run. They answer differently on purpose-made terms: the resolver says yes to
  // any host, the probe's lookup always fails.
  InternetCheckStep::SetResolver([](const std::string&) { return true; });
  HostNameProbe::SetLookup(std::make_unique<NoNetwork>());
  ASSERT_TRUE(platform::SceneManager::LoadScene(GameScenes::Start));
  world->Step();

  // Set by hand only after the Start scene has loaded and had its frame, so the false expected
  // below can come only from the garage load. The capture also starts here and holds no lines of
  // the Start scene.
  ModeController::IsInBattle = true;
  platform::LogCapture log;
  ASSERT_TRUE(platform::SceneManager::LoadScene(storage::Scene::GARAGE_PLAYER));
  world->Step();
  EXPECT_FALSE(ModeController::IsInBattle);
  // An exact count, not just presence: a scene-load handler subscribed twice would write the line
  // twice and fail here.
  EXPECT_EQ(log.Count("<color=maroon><b>GaragePlayer scene loaded (in Single mode)</b></color>"), 1u);
  world.reset();
}

// Shared ground for the console tests. The world is a member, so it already exists when SetUp
// wires the runtime and registers the modules. The user data, server time and level table are
// static and not part of the fixture, so each test sets the ones it relies on.
class DevConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
    NetworkReachability::SetReachable(true);
    // A fixed server time. The test-date case depends on its hour: the accepted date there must
    // end in 10:00:00.
    GetServerDateTime::dtm = DateTime(2026, 4, 10, 10, 0, 0);
  }
  static bool ActiveScene(std::string_view name) { return platform::SceneManager::GetActiveScene().Name() == name; }
  // What a developer build registers besides the release build's modules.
  static void DeveloperBuild() {
    // The tools go into a separate module set, which is then registered on top of the run from
    // SetUp; the installed set itself is not changed.
    GameModules developer;
    ScenesModule::RegisterDeveloperTools(developer);
    developer.RegisterRun();
  }
  // Registers the tools before loading, because the console scene may be unknown without them. A
  // failed ASSERT here leaves only this helper, not the calling test. The same holds for Type and
  // Press.
  void OpenConsole() {
    DeveloperBuild();
    ASSERT_TRUE(platform::SceneManager::LoadScene(UI_Console::SceneName));
    world.Step(2);
  }
  // The name is relative to the Account page, so controls on other pages need their full path
  // through UI::Click. The tests open the page with ButtonPadAccount before they type.
  static void Type(std::string_view input, std::string_view text) {
    ASSERT_TRUE(platform::UI::Type(std::string("DevConsoleUI/Console/Account/") + std::string(input), text));
  }
  static void Press(std::string_view button) {
    ASSERT_TRUE(platform::UI::Click(std::string("DevConsoleUI/Console/Account/") + std::string(button)));
  }

  platform::TestWorld world;
};

// The first half holds for either kind of build, because it compares with HasDeveloperTools()
// instead of a fixed value: all three checks expect false in a release build and true in a
// developer one. The second half registers the tools itself and so expects true everywhere.
TEST_F(DevConsoleTest, TheGarageOpensTheConsoleOnlyInADeveloperBuild) {
  // This build's own modules: a release build has neither the scene nor the flag.
  EXPECT_EQ(platform::SceneManager::IsRegistered(UI_Console::SceneName), ScenesModule::HasDeveloperTools());
  EXPECT_EQ(GlobalVariables::debug, ScenesModule::HasDeveloperTools());
  ASSERT_TRUE(platform::SceneManager::LoadScene(storage::Scene::GARAGE_PLAYER));
  world.Step(3);
  EXPECT_EQ(Shown("GarageUI/MainScreen/Main/ButtonDevConsole"), ScenesModule::HasDeveloperTools());

  DeveloperBuild();
  EXPECT_TRUE(GlobalVariables::debug);
  ASSERT_TRUE(platform::SceneManager::LoadScene(storage::Scene::GARAGE_PLAYER));
  world.Step(3);
  // Closes any menu that came up with the garage and gives it two frames, so the button is judged
  // and clicked on the bare main screen.
  MenuController::Instance()->CloseAll();
  world.Step(2);
  ASSERT_TRUE(Shown("GarageUI/MainScreen/Main/ButtonDevConsole"));
  ASSERT_TRUE(platform::UI::Click("GarageUI/MainScreen/Main/ButtonDevConsole"));
  // The click need not switch scenes within one frame. The loop stops as soon as the console is
  // active and gives up after 200 frames; the ASSERT after it tells the two endings apart.
  for (int frame = 0; frame < 200 && !ActiveScene(UI_Console::SceneName); ++frame) world.Step();
  ASSERT_TRUE(ActiveScene(UI_Console::SceneName));
  world.Step(2);
  EXPECT_TRUE(Shown("DevConsoleUI/Console/General")) << "the general page first";
  EXPECT_FALSE(Shown("DevConsoleUI/Console/Account"));

  // The id must be stored before the page opens: the label is read straight after the click with
  // no frame between, so the page has to fill it while handling the click.
  ASSERT_TRUE(DAL::Settings::SetUserId(4242));
  ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Toolbar/ButtonPadServerData"));
  EXPECT_TRUE(Shown("DevConsoleUI/Console/ServerData"));
  EXPECT_FALSE(Shown("DevConsoleUI/Console/General"));
  EXPECT_EQ(platform::UI::Find("DevConsoleUI/Console/ServerData/NumID")->GetComponent<platform::UILabel>()->Text(), "4242");
}

TEST_F(DevConsoleTest, TheLevelTakesAByteAfterTheExperienceIsZeroed) {
  // Starting values that differ from the results expected later, so a score of 0 or a level of 12
  // can come only from the button.
  DataTransfer::UserData::Level = 5;
  DataTransfer::UserData::Score = 900;
  OpenConsole();
  ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Toolbar/ButtonPadAccount"));
  platform::LogCapture log;
  // A byte ends at 255, so 300 is refused with the same message as text would be. The score is
  // already 0 by then: the button's two effects are not undone together, and a refused level still
  // costs the experience.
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
  // A copy taken before any input, compared at the end to show that setting a test date leaves the
  // server time alone.
  const DateTime before = GetServerDateTime::dtm;
  struct Case {
    const char* day;
    const char* month;
    const char* year;
  };
  // Each case fails for its own reason: April has 30 days, 2026 is no leap year so February ends
  // at 28, "x" is no number, and there is no month 13.
  for (const Case& bad : {Case{"31", "4", "2026"}, Case{"29", "2", "2026"}, Case{"x", "4", "2026"}, Case{"1", "13", "2026"}}) {
    SCOPED_TRACE(std::string(bad.day) + "." + bad.month + "." + bad.year);
    Type("InputDay", bad.day);
    Type("InputMonth", bad.month);
    Type("InputYear", bad.year);
    ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Console/Account/ButtonSetTestTime"));
    EXPECT_FALSE(clock->test);
    // The pattern text is what the field holds until a date is accepted, so a refusal must leave
    // both the flag and the text untouched.
    EXPECT_EQ(clock->testTime, "dd.MM.yyyy HH:mm:ss");
  }
  // The year is not typed again: the last refused case left 2026 in its field. With day 30, month
  // 4 and the hour from SetUp the result is 30.04.2026 10:00:00, the month padded to two digits.
  Type("InputDay", "30");
  Type("InputMonth", "4");
  ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Console/Account/ButtonSetTestTime"));
  EXPECT_TRUE(clock->test);
  EXPECT_EQ(clock->testTime, "30.04.2026 10:00:00") << "at the current server hour";
  EXPECT_EQ(GetServerDateTime::dtm, before) << "nothing reads the test date";
}

}  // namespace

namespace {

TEST_F(DevConsoleTest, VipPointsAndTheTestNotificationTakeTheirCommandsFromThePages) {
  OpenConsole();
  ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Toolbar/ButtonPadAccount"));
  {
    platform::LogCapture log;
    Type("InputVipPoints", "12a");
    Press("ButtonSetVipPoints");
    EXPECT_TRUE(log.Contains("VIP points \"12a\" is not a number"));
    Type("InputVipPoints", "40");
    Press("ButtonSetVipPoints");
    // A refusal quotes the typed text, as with "12a" above, so the absence of "40" in quotes shows
    // that the number was accepted.
    EXPECT_FALSE(log.Contains("\"40\""));
  }
  EXPECT_EQ(platform::UI::Find("DevConsoleUI/Console/Account/VipPoints")->GetComponent<platform::UILabel>()->Text(), "")
      << "the VIP labels stay empty";

  ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Toolbar/ButtonPadOther"));
  EXPECT_TRUE(Shown("DevConsoleUI/Console/Other"));
  ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Console/Other/ButtonAddTestNotification"));
  const auto& pending = platform::LocalNotifications::Pending();
  const auto test = pending.find(static_cast<int32_t>(NotificationController::NotificationType::TEST_NOTIFICATION));
  ASSERT_NE(test, pending.end());
  EXPECT_EQ(test->second.title, "TEST NOTIFY");
  EXPECT_EQ(test->second.text, "Hi here is test notification");
  // The iterator from the search above is not used after this click, since erasing a map entry
  // invalidates iterators to it. The next check asks for the pending list again.
  ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Console/Other/ButtonRemoveNotification"));
  EXPECT_EQ(platform::LocalNotifications::Pending().count(1012), 0u);
}

TEST_F(DevConsoleTest, TheLevelUpPageListsTheLevelTable) {
  // Filled before the console opens, so the page lists these two rows. The second is traced below:
  // {2, 150, 25, 3, 0} must show as "Lvl 2", experience 150, coins 25 and gems 3.
  LevelController::levelDataProtected = {{1, 0, 10, 1, 0}, {2, 150, 25, 3, 0}};
  OpenConsole();
  ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Toolbar/ButtonPadLevelUp"));
  world.Step();
  EXPECT_TRUE(Shown("DevConsoleUI/Console/LevelUp"));
  platform::GameObject* levels = platform::UI::Find("DevConsoleUI/Console/LevelUp/Levels");
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->GetTransform().ChildCount(), 2);
  // A missing object gives "(none)", so the comparison fails with a readable text instead of
  // reading through a null pointer.
  const auto text = [](std::string_view path) {
    platform::GameObject* found = platform::UI::Find(std::string("DevConsoleUI/Console/LevelUp/Levels/Level_2/") + std::string(path));
    return found ? found->GetComponent<platform::UILabel>()->Text() : std::string("(none)");
  };
  // The same for the editable fields, whose content sits in a UIInput rather than a label.
  const auto value = [](std::string_view path) {
    platform::GameObject* found = platform::UI::Find(std::string("DevConsoleUI/Console/LevelUp/Levels/Level_2/") + std::string(path));
    return found ? found->GetComponent<platform::UIInput>()->Value() : std::string("(none)");
  };
  EXPECT_EQ(text("Level"), "Lvl 2");
  EXPECT_EQ(value("Exp"), "150");
  EXPECT_EQ(value("Coins"), "25");
  EXPECT_EQ(value("Gems"), "3");
}

TEST_F(DevConsoleTest, TheOffersPageShowsTheStoredOfferStateAndTheFrameRateStaysOverLaterScenes) {
  // Only two of the four entries are stored, so the expected text covers both forms of line: name
  // and value for those present, "There is no ..." for the others.
  platform::Storage::Protected().SetString("OfferHistory", "1,4");
  platform::Storage::Protected().SetInt("OfferLimit", 3);
  OpenConsole();
  ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Toolbar/ButtonPadOffers"));
  world.Step();
  EXPECT_EQ(platform::UI::Find("DevConsoleUI/Console/Offers/OfferState")->GetComponent<platform::UILabel>()->Text(),
            "OfferHistory: 1,4\nThere is no OfferState\nOfferLimit: 3\nThere is no OfferStart");

  // Frames at 60 a second, measured every half second; then a run of three game seconds.
  world.RunFor(1.0);
  auto* fps = platform::Object::FindObjectOfType<TestFPS>();
  ASSERT_NE(fps, nullptr);
  EXPECT_NEAR(fps->fps, 60.0f, 1.0f);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test:
  // "FPS: 60" or "FPS: 61" passes, "FPS: 59" does not.
  EXPECT_EQ(platform::UI::Find("DevConsoleFps/Fps")->GetComponent<platform::UILabel>()->Text().rfind("FPS: 6", 0), 0u);
  ASSERT_TRUE(platform::UI::Click("DevConsoleFps/ButtonStart"));
  world.RunFor(3.05);  // just past the third second, whose sample counts
  ASSERT_TRUE(platform::UI::Click("DevConsoleFps/ButtonStop"));
  EXPECT_TRUE(fps->done);
  EXPECT_NEAR(fps->SredFPS, 60.0f, 2.0f) << "one sample a second over the seconds of the run";
  EXPECT_EQ(fps->timego, 0.0f) << "the next run starts afresh";

  // It stays over the garage, and opening the console again adds no second one.
  ASSERT_TRUE(platform::SceneManager::LoadScene(storage::Scene::GARAGE_PLAYER));
  world.Step(3);
  ASSERT_TRUE(platform::SceneManager::LoadScene(UI_Console::SceneName));
  world.Step(2);
  EXPECT_EQ(platform::Object::FindObjectsOfType<TestFPS>().size(), 1u);
}

// The console against the local game server: a new account clears this device only once the
// server has made it.
class DevConsoleAccountTest : public DevConsoleTest {
 protected:
  // The base SetUp comes first because it wires the runtime. The server has to be started before
  // its address is handed to the settings as the web host.
  void SetUp() override {
    DevConsoleTest::SetUp();
    ASSERT_TRUE(gameServer_.Start());
    ASSERT_TRUE(DAL::Settings::Init(Vantor::Enums::Store::Editor, "1.0",
                                    std::make_shared<TransferController::GameInnerLogger>()));
    ASSERT_TRUE(DAL::Settings::SetWebHost(gameServer_.BaseUrl()));
    ASSERT_TRUE(DAL::Settings::SetDeviceId("device-dev-console"));
    DAL::Settings::SetPlatform(Vantor::Enums::Platform{});
    DAL::Settings::SetLanguage(Vantor::Enums::Language{});
    TransferController::BindToLibrary();
  }
  // Runs after a failed test too, so no settings or session leak into the next one. The game is
  // reset while the server still answers, and only then does the server stop.
  void TearDown() override {
    testsupport::ResetEverything();
    gameServer_.Stop();
  }
  // Frames until the condition holds, bounded in wall time.
  bool StepUntil(const std::function<bool()>& done) {
    // Wall time, because the server answers in real time however many game frames pass. The
    // condition is checked before the first frame, so one that already holds costs none; the short
    // sleep leaves the server's threads time to work.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      world.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  peers::GameServerPeer gameServer_;
};

TEST_F(DevConsoleAccountTest, ANewAccountClearsTheDeviceOnlyAfterTheServerMadeIt) {
  // A marker setting: it must outlive the refused attempt and be gone after the accepted one.
  platform::Storage::Plain().SetString("kept", "yes");
  OpenConsole();
  ASSERT_TRUE(platform::UI::Click("DevConsoleUI/Toolbar/ButtonPadAccount"));
  platform::LogCapture log;
  // Not signed in: the server refuses, and nothing of this device is lost.
  Press("ButtonCreateNewAccount");
  // Checked before any frame runs, so the panel has to appear within the click itself.
  EXPECT_TRUE(LoadingPanel::IsShown());
  ASSERT_TRUE(StepUntil([&] { return log.Contains("the server made no new account"); }));
  EXPECT_EQ(platform::Storage::Plain().GetString("kept", ""), "yes");
  EXPECT_FALSE(platform::Application::IsQuitRequested());
  EXPECT_FALSE(LoadingPanel::IsShown());

  // The sign-in is all that changes between the two presses, so the different outcome comes from
  // the server knowing the account.
  auto signIn = DAL::AccountAPI::Authorization();
  ASSERT_TRUE(StepUntil([&] { return signIn->IsDone(); }));
  ASSERT_TRUE(DAL::Settings::UserId());
  Press("ButtonCreateNewAccount");
  ASSERT_TRUE(StepUntil([] { return platform::Application::IsQuitRequested(); }));
  EXPECT_EQ(platform::Storage::Plain().GetString("kept", ""), "") << "every local setting went";
  EXPECT_EQ(DataTransfer::UserData::CurrentStartMode, DataTransfer::StartMode::Training);
  // The steps in their order, at error level.
  std::vector<std::string> steps;
  // Keeps only the four known texts at error level, in logged order, and passes over everything
  // else. The capture spans both presses, so the waiting line is expected twice: the refused
  // attempt stops after it, the accepted one goes on through the other three.
  for (const platform::LogLine& line : log.Lines()) {
    for (const char* step : {"Start UserAPI.Clear  waiting...", "Delete All Prefs", "UserInitializer.LoadData",
                             "Creating new account \u0441omplete."}) {
      if (line.text == step && line.level == platform::LogLevel::Error) steps.emplace_back(step);
    }
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"Start UserAPI.Clear  waiting...", "Start UserAPI.Clear  waiting...",
                                             "Delete All Prefs", "UserInitializer.LoadData",
                                             "Creating new account \u0441omplete."}));
}

}  // namespace
