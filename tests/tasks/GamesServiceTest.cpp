// The games service: the connection object of the platform, the Android sign-in with its
// achievement list, the achievements reached by the counters and shown on the statistics
// menu of the real garage, and the leaderboards fed by the win counter and the arena best.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameModules.h"
#include "core/GetServerDateTime.h"
#include "platform/app/Application.h"
#include "platform/engine/TestWorld.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/GamesService.h"
#include "platform/services/ServiceCalls.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rooms/ModeController.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserStatistic.h"
#include "server/userdata/currency/Currency.h"
#include "shop/Price.h"
#include "shop/ShopPurchaseManager.h"
#include "tasks/AchievementController.h"
#include "tasks/AchievementIds.h"
#include "tasks/GPGManager.h"
#include "tasks/LeaderboardController.h"
#include "tasks/SocialServicesConnection.h"
#include "tests/support/CleanRun.h"
#include "ui/GamesServicePanels.h"
#include "ui/MenuEvents.h"
#include "ui/WinCounter.h"
#include "ui/finish/FinishPanelArenaStats.h"

namespace {

// Returns an owned string, so that tests can join the id with + to a call prefix or to the suffix
// of the stored record.
std::string Id(std::string_view name) { return std::string(AchievementIds::IdOf(name)); }

// Asks the platform's own records, not the controller, so a true result means that the report
// really arrived. An id without a record also gives false, the same as one that is listed but not
// completed.
bool Completed(std::string_view name) {
  for (const auto& record : platform::GamesService::Achievements()) {
    if (record.id == AchievementIds::IdOf(name)) return record.completed;
  }
  return false;
}

// Matches the start of the recorded call text only, so a prefix may stop inside the argument list
// and leave the later arguments open. The count covers the calls recorded so far, so a test that
// expects 1 also proves that no earlier step made the same call.
int CallsStartingWith(const std::string& prefix) {
  const auto& calls = platform::ServiceCalls::Calls();
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) { return call.starts_with(prefix); }));
}

class GamesServiceTest : public ::testing::Test {
 protected:
  // The world is a member and so already exists when the services are wired and the modules
  // register. The date is fixed, so no result depends on the day the test runs.
  void SetUp() override {
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
    NetworkReachability::SetReachable(true);
    GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 0, 0);
  }

  // A phone with a games account, signed in through the connection with the controllers made
  // at start.
  void SignInOnAPhone() {
    // The platform flag and the account are set before the connection is asked to connect, since
    // both decide what the sign-in finds. The controllers are initialised before Connect too, so
    // they are in place when the answer comes in. A failed ASSERT below leaves only this helper;
    // the calling test still runs its remaining lines.
    platform::Application::Build().flags.android = true;
    platform::GamesService::SetAccount("g-77", "Phone Player");
    AchievementController::Initialize();
    LeaderboardController::Initialize();
    SocialServicesConnection::instance().Connect();
    // One update must be enough for both the sign-in and the achievement list; the tests that use
    // this helper do not wait any further.
    platform::GamesService::Update();
    ASSERT_TRUE(GPGManager::userSigned);
    ASSERT_TRUE(GPGManager::achievementsLoaded);
  }

  platform::TestWorld world;
};

TEST_F(GamesServiceTest, TheDesktopConnectionLetsTheWaitersGoOnAndNeverSignsIn) {
  int successes = 0;
  // The listener writes to a local variable through a reference, so it has to be removed before
  // the test returns.
  SocialServicesConnection::onConnectSuccess += Listener<>(ListenerKey::Slot(this, 0), [&successes] { ++successes; });
  // This has to come before the first instance() call, because that call makes the connection and
  // raises the notice.
  EXPECT_FALSE(SocialServicesConnection::isInstanceConnected()) << "no instance yet, and none made by asking";
  EXPECT_EQ(successes, 0);

  SocialServicesConnection& connection = SocialServicesConnection::instance();
  EXPECT_EQ(successes, 1) << "the first read raises the success notice once";
  EXPECT_STREQ(connection.ClassName(), "DefaultSocialServicesConnection");
  SocialServicesConnection::instance();
  EXPECT_EQ(successes, 1);
  connection.Connect();
  connection.Disconnect();
  // The update gives a sign-in that was started by Connect the chance to finish. The checks below
  // therefore show that none was started, not merely that one is still pending.
  platform::GamesService::Update();
  EXPECT_FALSE(connection.isConnected());
  EXPECT_FALSE(SocialServicesConnection::isInstanceConnected());
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(CallsStartingWith("GamesService.SignIn"), 0);
  // Removal goes by the key, so the callback can be null here; the slot must be the same one that
  // was used to add the listener.
  SocialServicesConnection::onConnectSuccess -= Listener<>(ListenerKey::Slot(this, 0), nullptr);
}

TEST_F(GamesServiceTest, TheDesktopNameIsTheProfileNameUnlessItIsThePlaceholder) {
  DataTransfer::UserData::Name = "SOME NAME";
  // The exact name is not fixed by the test: it must be non-empty, differ from the placeholder and
  // equal what the profile now holds.
  const std::string generated = SocialServicesConnection::instance().GetName();
  EXPECT_FALSE(generated.empty());
  EXPECT_NE(generated, "SOME NAME");
  EXPECT_EQ(std::string(DataTransfer::UserData::Name), generated) << "the new name is stored in the profile";

  DataTransfer::UserData::Name = "Kira";
  EXPECT_EQ(SocialServicesConnection::instance().GetName(), "Kira");
  EXPECT_EQ(std::string(DataTransfer::UserData::Name), "Kira");
}

TEST_F(GamesServiceTest, ARefusalRememberedOnTheDeviceStopsTheAutomaticSignIn) {
  // The account is there and the platform has a games service, so the remembered refusal is the
  // one thing that can hold the sign-in back in the first half.
  platform::Application::Build().flags.ios = true;
  platform::GamesService::SetAccount("gc-1", "Player");
  int successes = 0;
  SocialServicesConnection::onConnectSuccess += Listener<>(ListenerKey::Slot(this, 0), [&successes] { ++successes; });
  platform::Storage::Protected().SetBool(SocialServicesConnection::PREF_CONNECT_DENY, true);
  SocialServicesConnection::AutoConnect();
  platform::GamesService::Update();
  EXPECT_EQ(successes, 1) << "the waiters go on";
  EXPECT_EQ(CallsStartingWith("GamesService.SignIn"), 0);

  // Nothing but the stored key changes between the two halves. The single sign-in call that
  // follows therefore shows that the key was what stopped the first attempt.
  platform::Storage::Protected().DeleteKey(SocialServicesConnection::PREF_CONNECT_DENY);
  SocialServicesConnection::AutoConnect();
  platform::GamesService::Update();
  EXPECT_EQ(CallsStartingWith("GamesService.SignIn"), 1);
  EXPECT_TRUE(SocialServicesConnection::isInstanceConnected());
  SocialServicesConnection::onConnectSuccess -= Listener<>(ListenerKey::Slot(this, 0), nullptr);
}

TEST_F(GamesServiceTest, TheTwentiethKillAfterTheLoadUnlocksTheFirstKillAchievementOnce) {
  SignInOnAPhone();
  // The loop runs from 1 to 19, which leaves the counter one short of the goal of 20.
  for (int kill = 1; kill < 20; ++kill) AchievementController::IncKillCounter();
  EXPECT_FALSE(Completed("idKill20"));
  AchievementController::IncKillCounter();
  EXPECT_TRUE(Completed("idKill20"));
  EXPECT_TRUE(AchievementController::IsPrefsAchievementUnlocked(Id("idKill20")));
  // The progress string in the profile holds the id followed by "_True;" for an unlocked
  // achievement. A change to that format has to be matched here.
  EXPECT_NE(DataTransfer::UserData::AchievementsProgress.find(Id("idKill20") + "_True;"), std::string::npos);
  // The 21st kill is also past the goal, so it would send a second report if the unlocked state
  // were not checked first.
  AchievementController::IncKillCounter();
  EXPECT_EQ(CallsStartingWith("GamesService.ReportProgress(" + Id("idKill20")), 1) << "asked to unlock once";
  EXPECT_FALSE(Completed("idKill200"));
  EXPECT_EQ(AchievementController::KillCounter(), 21);
}

// No platform flag and no account are set, so Initialize finds no groups. The counters must then
// drop what they are given, the 150 coins included, instead of storing it for later.
TEST_F(GamesServiceTest, WithoutAGamesServiceTheCountersStayAsTheyAre) {
  AchievementController::Initialize();
  AchievementController::IncKillCounter();
  AchievementController::IncSpendCoinsCounter(150);
  EXPECT_EQ(AchievementController::KillCounter(), 0);
  EXPECT_EQ(AchievementController::SpendCoinsCounter(), 0);
  EXPECT_TRUE(AchievementController::GetAchievementGroups().empty());
}

TEST_F(GamesServiceTest, SpendingCoinsUnlocksTheirFirstAchievementAndTheMenuShowsTheNext) {
  ASSERT_TRUE(platform::SceneManager::LoadScene("GaragePlayer"));
  world.Step(3);
  SignInOnAPhone();
  DataTransfer::UserData::Coins = 1000;
  // The price of 150 lies between the first goal of 100 and the second of 500, so exactly one
  // achievement of the group is reached. The balance of 1000 covers the purchase.
  ASSERT_TRUE(ShopPurchaseManager::Buy(Price(150, Currency::Coins()), CurrencyLogCategory::BUY_GOODS, "Weapon_5"));
  EXPECT_TRUE(Completed("idSpend100Coins"));
  EXPECT_FALSE(Completed("idSpend500Coins"));
  EXPECT_FALSE(Completed("idSpend2000Coins"));

  MenuEvents::OpenMenuEvent(MenuType::Stats);
  world.Step(3);
  auto* panel = platform::Object::FindObjectOfType<AchievementsPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsConnected);
  // The number at the front of the block's name counts from zero, so 3 is the fourth group.
  platform::Transform* block = panel->achievementGrid->GetTransform().Find("3AchievementBlock(Clone)");
  ASSERT_NE(block, nullptr) << "the spent-coins group is the fourth";
  auto text = [&](const char* path) { return block->Find(path)->GetGameObject().GetComponent<platform::UILabel>()->Text(); };
  EXPECT_EQ(text("BackTitle/Title"), "idSpend500CoinsTitle");
  EXPECT_EQ(text("ProgressLabel"), "150/500");
  int active = 0;
  // A star counts as lit when its colour equals the panel's active colour. With 100 reached and
  // 500 and 2000 still open, one of the three is lit.
  for (const char* star : {"Stars/Star1", "Stars/Star2", "Stars/Star3"}) {
    if (block->Find(star)->GetGameObject().GetComponent<platform::UISprite>()->color == panel->starActiveColor) ++active;
  }
  EXPECT_EQ(active, 1);
  // This reward is shown through the single gem label alone, while the separate coin and gem
  // labels stay hidden.
  EXPECT_TRUE(block->Find("Reward/CountGemsSingle")->GetGameObject().ActiveSelf());
  EXPECT_EQ(text("Reward/CountGemsSingle"), "+7");
  EXPECT_FALSE(block->Find("Reward/CountCoins")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(block->Find("Reward/CountGems")->GetGameObject().ActiveSelf());
}

TEST_F(GamesServiceTest, OnlyTeamBattleDeathmatchAndArenaWinsSendTheirBoards) {
  // Before any sign-in there are no boards: a team-battle win sends nothing.
  platform::Application::Build().flags.android = true;
  LeaderboardController::Initialize();
  // This win is not reported, but it still enters the statistics and is part of the total checked
  // further down.
  ModeController::SetMode(GameMode::Team_Battle);
  WinCounter::IncWinsCounter();
  EXPECT_EQ(CallsStartingWith("GamesService.ReportScore"), 0);
  SignInOnAPhone();
  EXPECT_EQ(CallsStartingWith("GamesService.ReportScore"), 0) << "the first sign-in sends nothing by itself";

  for (GameMode mode : {GameMode::Capture_Point, GameMode::Battle_Royale}) {
    ModeController::SetMode(mode);
    WinCounter::IncWinsCounter();
  }
  EXPECT_EQ(CallsStartingWith("GamesService.ReportScore"), 0) << "capture-point and battle-royale wins send no score";

  ModeController::SetMode(GameMode::Team_Battle);
  WinCounter::IncWinsCounter();
  EXPECT_EQ(platform::GamesService::BestScore(LeaderboardController::idTeamBattle),
            DataTransfer::UserStatistic::GetWinsByGameMode(GameMode::Team_Battle))
      << "the full count, capture-point wins included";
  // The total is traced as follows: the team-battle win before the sign-in makes 1, the
  // capture-point win 2, the battle-royale win adds nothing, and the last team-battle win makes 3.
  // The board receives this running total, not the single new win.
  EXPECT_EQ(platform::GamesService::BestScore(LeaderboardController::idTeamBattle), 3);

  // The arena finish screen records a new best and sends it at once.
  DataTransfer::UserStatistic::MaxScoreArena = 3000;
  // The points have to be set before the component is added, since no frame is stepped afterwards:
  // the new best is recorded and sent while AddComponent runs. 4200 beats the stored 3000.
  FinishPanelArenaStats::ArenaResults::Points = 4200;
  platform::GameObject::Create("ArenaStats")->AddComponent<FinishPanelArenaStats>();
  EXPECT_EQ(platform::GamesService::BestScore(LeaderboardController::idArena), 4200);
  EXPECT_EQ(CallsStartingWith(std::string("GamesService.ReportScore(") + LeaderboardController::idArena), 1);
}

}  // namespace
