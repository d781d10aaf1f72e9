// The analytics fan-out and its events: delivery only once the adapters are ready, the value
// kinds that go out, the start-up step's wait (and its give-up), and the event families with the
// counters behind them (sessions, milestones, matches, ads, purchases, the tutorial).
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ads/AdsHooks.h"
#include "ads/AnalyticsManager.h"
#include "ads/FirebaseAnalyticsEventManager.h"
#include "ads/InitAnalyticsStep.h"
#include "ads/ServiceKeys.h"
#include "core/DateManager.h"
#include "core/GetServerDateTime.h"
#include "platform/engine/TestWorld.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Storage.h"
#include "tests/support/CleanRun.h"
#include "tests/support/ReadyAnalytics.h"

namespace {

using platform::EventAnalytics;
using platform::ProductAnalytics;

// Keeps the order in which the product service received the events. Comparing the result with a
// whole vector therefore checks how many events of that name went out, their order and their
// values at once.
std::vector<std::string> Names(std::string_view event, std::string_view parameter) {
  std::vector<std::string> values;
  for (const auto& e : ProductAnalytics::Events())
    if (e.name == event) values.push_back(e.Parameter(parameter));
  return values;
}

// The world is declared before the step, so it is built first and outlives it. The services, hooks
// and server clock that the tests touch are static and not part of the fixture, so a test that
// replaces a hook puts the old one back itself.
class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformRuntime::Wire();  // the services answer at the start of each frame
    // The key has to be in place before the analytics step runs. The test for a missing key clears
    // it again before its own RunStep.
    ServiceKeys::Set(ServiceKeys::EventAnalyticsKey, "00000000-0000-0000-0000-000000000000");
  }

  // The analytics step as start-up runs it; true once it has succeeded.
  bool RunStep(int frames = 10) {
    // The step is started once, and the loop then only passes frames, since the services answer at
    // the start of a frame. False means "not finished within these frames", not "failed": the
    // back-off test gets false here and later sees the same step succeed.
    step.ProcessStep();
    for (int i = 0; i < frames && step.State != GameStep::StartStepState::SUCCESS; ++i) world.Step();
    return step.State == GameStep::StartStepState::SUCCESS;
  }

  platform::TestWorld world;
  InitAnalyticsStep step{2};
};

TEST_F(AnalyticsTest, EventsGoOutOnlyOnceTheAdaptersAreReadyWithTheirDeliveredKinds) {
  // Two early cases are covered: this event is sent before the test has asked for the manager, the
  // next one when the manager exists but its adapters are not ready. Neither is queued for later
  // delivery.
  AnalyticsManager::Event("early", {{"a", "1"}});
  AnalyticsManager::Instance();
  AnalyticsManager::Event("before_ready", {{"a", "1"}});
  ASSERT_TRUE(RunStep());
  EXPECT_TRUE(EventAnalytics::NewInstall()) << "no session yet: a new install";
  // A bool, a 64-bit integer and an empty optional are not delivered kinds. Each entry is dropped,
  // but the event itself still goes out, with no parameters left.
  AnalyticsManager::Event("flags_only", {{"flag", true}, {"big", int64_t{1} << 40}, {"absent", std::nullopt}});
  AnalyticsManager::Event("bare");
  // These are the kinds that do go out, all as text. The float keeps seven significant digits, so
  // 2/3 becomes 0.6666667, and an infinite value is written as a word.
  AnalyticsManager::Event("typed", {{"i", 7}, {"d", 1.5}, {"f", 2.0f / 3.0f}, {"t", "text"}, {"inf", std::numeric_limits<float>::infinity()}});
  // An ASSERT, because the lines below index into the list and must not run when an event is
  // missing.
  ASSERT_EQ(ProductAnalytics::Events().size(), 3u) << "nothing sent before the adapters were ready arrives";
  EXPECT_EQ(ProductAnalytics::Events()[0].name, "flags_only");
  EXPECT_TRUE(ProductAnalytics::Events()[0].parameters.empty());
  EXPECT_TRUE(ProductAnalytics::Events()[1].parameters.empty());
  const auto& typed = ProductAnalytics::Events()[2];
  EXPECT_EQ(typed.Parameter("i"), "7");
  EXPECT_EQ(typed.Parameter("d"), "1.5");
  EXPECT_EQ(typed.Parameter("f"), "0.6666667");
  EXPECT_EQ(typed.Parameter("t"), "text");
  EXPECT_EQ(typed.Parameter("inf"), "Infinity");
  ASSERT_EQ(EventAnalytics::Events().size(), 3u);
  // A table whose entries were all dropped is still a table, so the second service gets an empty
  // object. The "bare" event had no table at all and gets an empty string.
  EXPECT_EQ(EventAnalytics::Events()[0].json, "{}");
  EXPECT_EQ(EventAnalytics::Events()[1].json, "") << "without a table the second service gets the name alone";
}

TEST_F(AnalyticsTest, WithoutAKeyTheSecondAdapterIsOffAndStartUpGoesOn) {
  // Undoes the key from SetUp. It has to come before RunStep, so that the second adapter finds no
  // key when the step brings it up.
  ServiceKeys::ResetForTests();
  ASSERT_TRUE(RunStep());
  AnalyticsManager::Event("one", {{"a", "1"}});
  EXPECT_EQ(ProductAnalytics::Count("one"), 1u);
  EXPECT_FALSE(EventAnalytics::Active());
  EXPECT_TRUE(EventAnalytics::Events().empty());
}

TEST_F(AnalyticsTest, AFailingDependencyCheckIsRetriedWithBackOffThenGivenUp) {
  // Set before the step starts, so that the very first check already fails.
  ProductAnalytics::SetDependenciesAvailable(false);
  ASSERT_FALSE(RunStep(5));
  // The general service's adapter is expected first in the list. The cast to a reference throws if
  // another type stands there, so a changed order fails here and not in the counts below.
  auto& general = dynamic_cast<FirebaseAnalyticsAdapter&>(*AnalyticsManager::Instance().Adapters()[0]);
  EXPECT_EQ(general.FailedChecks(), 1);
  // Times are measured from the first failure. At 0.7 s nothing new has happened; at 1.2 s the
  // second check has failed. The 2 s wait then runs to about 3 s: at 2.7 s the count is still 2,
  // at 3.2 s it is 3.
  world.RunFor(0.7);
  EXPECT_EQ(general.FailedChecks(), 1) << "the next check waits 1 s";
  world.RunFor(0.5);
  EXPECT_EQ(general.FailedChecks(), 2);
  world.RunFor(1.5);
  EXPECT_EQ(general.FailedChecks(), 2) << "then 2 s";
  world.RunFor(0.5);
  EXPECT_EQ(general.FailedChecks(), 3);
  // The wait goes on doubling. The sum covers waits of 4, 8 and 16 s with one second to spare, by
  // which time the adapter has used up its checks.
  world.RunFor(4.0 + 8.0 + 16.0 + 1.0);
  EXPECT_EQ(general.FailedChecks(), FirebaseAnalyticsAdapter::MaxChecks);
  // The step notices that the adapter has given up only when frames pass, hence the extra steps
  // before its state is read.
  world.Step(2);
  EXPECT_EQ(step.State, GameStep::StartStepState::SUCCESS) << "start-up goes on without the general service";
  // After giving up, the adapter drops events just as it did before it was ready, so start-up
  // succeeding does not mean that events arrive.
  AnalyticsManager::Event("lost", {{"a", "1"}});
  EXPECT_EQ(ProductAnalytics::Count("lost"), 0u);
}

TEST_F(AnalyticsTest, StartUpStepsCarryTheirNumberAndTheFirstStartUntilTheFirstSession) {
  testsupport::ReadyAnalytics();
  FirebaseAnalyticsEventManager::InitStepSuccess(GameStep::StepName::INIT_ANALYTICS);
  FirebaseAnalyticsEventManager::InitStepSuccess(GameStep::StepName::LEVEL_LOAD);
  // The first session is what ends the first start. The same step is reported on both sides of
  // this call, with first_start "1" before it and "0" after it.
  FirebaseAnalyticsEventManager::NewGameSession();
  FirebaseAnalyticsEventManager::InitStepSuccess(GameStep::StepName::INIT_ANALYTICS);
  EXPECT_EQ(Names("technical", "step_name"),
            (std::vector<std::string>{"02_init_analytics", "22_level_load", "02_init_analytics"}));
  EXPECT_EQ(Names("technical", "first_start"), (std::vector<std::string>{"1", "1", "0"}));
}

TEST_F(AnalyticsTest, SessionTicksFollowGameTimeAndMilestonesGoOnFromTheStoredIndex) {
  testsupport::ReadyAnalytics();
  // Written before NewGameSession, so that the session goes on from this index. With index 2 the
  // next milestone due is the one at 5 minutes.
  platform::Storage::Protected().SetInt(FirebaseAnalyticsEventManager::PREFS_CROSS_SESSION_TIMER, 2);
  // Two clocks are at work. The session ticks follow the frames of the world, while the
  // in-game-time milestones are driven below by moving the server time away from this starting
  // point.
  GetServerDateTime::dtm = DateTime(2026, 12, 28, 10, 0, 0);
  FirebaseAnalyticsEventManager::NewGameSession();
  world.SetFrameSeconds(0.25);  // game time follows frames up to a third of a second each
  world.RunFor(59.0);
  EXPECT_TRUE(Names("session", "session_minute").empty()) << "the first tick after 60 s";
  // 59 s and 62 s make 121 s of game time, just past the ticks at 60 s and 120 s. Both ticks
  // belong to the same session, so session_count stays 1.
  world.RunFor(62.0);
  EXPECT_EQ(Names("session", "session_minute"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Names("session", "session_count"), (std::vector<std::string>{"1", "1"}));
  DateManager& manager = *DateManager::Instance();
  // Minute 4 sends nothing, because 5 is the next milestone; minutes 5 and 10 send one each. The
  // extra second puts the clock safely past each mark, and the direct call makes the check at once
  // without passing frames.
  for (int minute : {4, 5, 10}) {
    GetServerDateTime::dtm = DateTime(2026, 12, 28, 10, minute, 1);
    manager.CheckCountersImidiately();
  }
  EXPECT_EQ(Names("in_game_time", "time_minute"), (std::vector<std::string>{"5", "10"}));
  // The stored index is that of the last milestone sent, not of the next one: starting from 2, it
  // reads 3 after both 5 and 10 have gone out.
  EXPECT_EQ(platform::Storage::Protected().GetInt(FirebaseAnalyticsEventManager::PREFS_CROSS_SESSION_TIMER), 3);
}

TEST_F(AnalyticsTest, PastTheLastMilestoneOnlyTheSixtyMinuteOneIsSentAgain) {
  testsupport::ReadyAnalytics();
  // With this index the shorter milestones are behind the player. One second short of an hour
  // nothing is sent, and one second past it only the 60 goes out.
  platform::Storage::Protected().SetInt(FirebaseAnalyticsEventManager::PREFS_CROSS_SESSION_TIMER, 11);
  GetServerDateTime::dtm = DateTime(2026, 12, 28, 11, 0, 0);
  FirebaseAnalyticsEventManager::NewGameSession();
  GetServerDateTime::dtm = DateTime(2026, 12, 28, 11, 59, 59);
  DateManager::Instance()->CheckCountersImidiately();
  EXPECT_TRUE(Names("in_game_time", "time_minute").empty());
  GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 0, 1);
  DateManager::Instance()->CheckCountersImidiately();
  EXPECT_EQ(Names("in_game_time", "time_minute"), (std::vector<std::string>{"60"}));
}

TEST_F(AnalyticsTest, TheRegistrationDayNumberCountsWholeDaysOnceTheProfileIsLoaded) {
  GetServerDateTime::dtm = DateTime(2026, 12, 28, 10, 0, 0);
  // Whole spans of 24 hours count, not calendar dates. Against 28 December 10:00:00, a first game
  // at 10:00:01 the day before is 23:59:59 old and gives 0, one at exactly 10:00:00 gives 1, and
  // 10 days and 1 hour give 10.
  const std::pair<DateTime, int> cases[] = {{DateTime(2026, 12, 27, 10, 0, 1), 0},
                                            {DateTime(2026, 12, 27, 10, 0, 0), 1},
                                            {DateTime(2026, 12, 18, 9, 0, 0), 10}};
  const auto installed = AdsHooks::lastNewGame;
  for (const auto& [firstGame, days] : cases) {
    // The hook gets its own copy of the date, through a named capture because firstGame is a
    // structured binding.
    AdsHooks::lastNewGame = [firstGame = firstGame] { return firstGame; };
    // DayNumber works out the number from the hook and the server time; the getter on the next
    // line only reads the result, so the order matters.
    FirebaseAnalyticsEventManager::DayNumber();
    EXPECT_EQ(FirebaseAnalyticsEventManager::DaysFromRegistrationDayNumber(), days);
  }
  AdsHooks::lastNewGame = installed;
}

TEST_F(AnalyticsTest, PlayDaysCountEachLocalDayOnceAndAnUnreadableDateCountsAsNone) {
  FirebaseAnalyticsEventManager::PlayingDay();
  EXPECT_EQ(FirebaseAnalyticsEventManager::GameDaysPlayingDay(), 1);
  FirebaseAnalyticsEventManager::PlayingDay();
  EXPECT_EQ(FirebaseAnalyticsEventManager::GameDaysPlayingDay(), 1) << "the same local day";
  // Moves the last played day years back. The next call still adds just one, since it asks whether
  // the day differs and not how many days lie between.
  platform::Storage::Plain().SetString(FirebaseAnalyticsEventManager::LAST_GAME_DAY, "01/02/2020 00:00:00");
  FirebaseAnalyticsEventManager::PlayingDay();
  EXPECT_EQ(FirebaseAnalyticsEventManager::GameDaysPlayingDay(), 2) << "a later day, however many passed";
  platform::Storage::Plain().SetString(FirebaseAnalyticsEventManager::LAST_GAME_DAY, "28.12.2026");
  FirebaseAnalyticsEventManager::PlayingDay();
  EXPECT_EQ(FirebaseAnalyticsEventManager::GameDaysPlayingDay(), 2) << "an unreadable date is today, already counted";
}

TEST_F(AnalyticsTest, OnlyTheFirstTwentyMatchesAreReportedAndTheFirstFiveActive) {
  testsupport::ReadyAnalytics();
  // The stored count is that of matches already started, so the loop's three starts are numbers 4,
  // 5 and 6. The activity event is sent for the first two only.
  platform::Storage::Protected().SetInt(AnalyticsManager::PREFS_MATCH_COUNT, 3);
  for (int n = 4; n <= 6; ++n) {
    FirebaseAnalyticsEventManager::OldEventMatchStarted(GameMode::Team_Battle);
    FirebaseAnalyticsEventManager::OldEventFirstMatches("battle_player_activity", {{"kill_count", 1}});
  }
  EXPECT_EQ(ProductAnalytics::Count("battle_player_activity"), 2u) << "match starts 4 and 5, not 6";
  // The next start becomes number 20, the last one reported, and the one after it number 21, for
  // which neither start nor end goes out. The reset removes the start events of the loop above,
  // which would otherwise show up in the lists below.
  platform::Storage::Protected().SetInt(AnalyticsManager::PREFS_MATCH_COUNT, 19);
  ProductAnalytics::Reset();
  FirebaseAnalyticsEventManager::OldEventMatchStarted(GameMode::Team_Battle);
  FirebaseAnalyticsEventManager::OldEventMatchCompleted(MatchResult::Win, GameMode::Team_Battle, "Map_Castle");
  FirebaseAnalyticsEventManager::OldEventMatchStarted(GameMode::Death_Match);
  FirebaseAnalyticsEventManager::OldEventMatchCompleted(MatchResult::Lose, GameMode::Death_Match, "Map_Castle");
  EXPECT_EQ(Names("start_match", "match_number"), (std::vector<std::string>{"20"}));
  EXPECT_EQ(Names("start_match", "play_mode"), (std::vector<std::string>{"Team_Battle"}));
  EXPECT_EQ(Names("end_match", "match_number"), (std::vector<std::string>{"20"}));
  // The start event carries the mode as the enum spells it, the end event in lower case. Reports
  // that join the two depend on both spellings.
  EXPECT_EQ(Names("end_match", "play_mode"), (std::vector<std::string>{"team_battle"}));
  EXPECT_EQ(Names("end_match", "match_result"), (std::vector<std::string>{"win"}));
  // The count goes on rising after reporting has stopped.
  EXPECT_EQ(AnalyticsManager::GetMatchCount(), 21);
}

TEST_F(AnalyticsTest, OnlineResultsCountWinsLossesAndStreaks) {
  testsupport::ReadyAnalytics();
  bool online = true;
  const auto installed = AdsHooks::matchOnline;
  // The hook refers to the local flag, so setting it to false further down takes effect at once.
  // The old hook must be back before the flag goes out of scope.
  AdsHooks::matchOnline = [&online] { return online; };
  // The rate is wins divided by losses, with the match being reported already counted. A draw
  // counts as neither, so it gives 0/0; the first win gives 1/0, and two wins with one loss give
  // 2.
  FirebaseAnalyticsEventManager::OldEventMatchCompleted(MatchResult::Draw, GameMode::Team_Battle, "m");
  EXPECT_EQ(Names("end_match", "weapon_win_rate").back(), "NaN") << "no online result yet";
  FirebaseAnalyticsEventManager::OldEventMatchCompleted(MatchResult::Win, GameMode::Team_Battle, "m");
  EXPECT_EQ(Names("end_match", "weapon_win_rate").back(), "Infinity");
  FirebaseAnalyticsEventManager::OldEventMatchCompleted(MatchResult::Win, GameMode::Team_Battle, "m");
  FirebaseAnalyticsEventManager::OldEventMatchCompleted(MatchResult::Lose, GameMode::Team_Battle, "m");
  EXPECT_EQ(AnalyticsData::winStreak.WinCount, 1);
  // A different result starts the streak anew: after two wins the loss leaves a length of 1, now
  // with Lose as its result.
  EXPECT_EQ(AnalyticsData::winStreak.Current, 1);
  EXPECT_EQ(AnalyticsData::winStreak.Result, MatchResult::Lose);
  EXPECT_EQ(Names("end_match", "weapon_win_rate").back(), "2");
  online = false;
  FirebaseAnalyticsEventManager::OldEventMatchCompleted(MatchResult::Win, GameMode::Arena, "m");
  EXPECT_EQ(AnalyticsData::winRate.WinTotal, 2) << "an offline result is reported but not counted";
  // Draw, win, win, loss and the offline win: all five are reported, though the last one leaves
  // the totals alone.
  EXPECT_EQ(Names("end_match", "match_result").size(), 5u);
  AdsHooks::matchOnline = installed;
}

TEST_F(AnalyticsTest, VideoAdsEventsNeedAPlacementAndReadTheCachedConnection) {
  testsupport::ReadyAnalytics();
  bool connected = false;
  const auto installed = AdsHooks::connected;
  AdsHooks::connected = [&connected] { return connected; };
  // These two categories have no placement, so nothing is sent for them, whatever the result.
  FirebaseAnalyticsEventManager::EventVideoAdsAvailable(AdViewCategory::FreeCurrency, AdType::Rewarded, AdAvailableResult::Success);
  FirebaseAnalyticsEventManager::EventVideoAdsAvailable(AdViewCategory::SpeedUpModification, AdType::Rewarded, AdAvailableResult::Success);
  EXPECT_TRUE(ProductAnalytics::Events().empty());
  FirebaseAnalyticsEventManager::EventVideoAdsAvailable(AdViewCategory::InterAfterMatch, AdType::Skippable, AdAvailableResult::NotAvailable);
  // Changed between the two events, so that each one shows the connection as the hook gave it for
  // that event: "0" first, then "1".
  connected = true;
  FirebaseAnalyticsEventManager::EventVideoAdsWatched(AdViewCategory::RouletteSpin2, AdType::Rewarded, AdWatchedResult::Canceled);
  ASSERT_EQ(ProductAnalytics::Events().size(), 2u);
  const auto& available = ProductAnalytics::Events()[0];
  EXPECT_EQ(available.Parameter("ad_type"), "interstitial");
  EXPECT_EQ(available.Parameter("placement"), "after_match_adv");
  EXPECT_EQ(available.Parameter("result"), "not_available");
  EXPECT_EQ(available.Parameter("connection"), "0");
  // The roulette's category goes out under the placement free_currency, although the FreeCurrency
  // category itself is not sent at all.
  EXPECT_EQ(ProductAnalytics::Events()[1].Parameter("placement"), "free_currency");
  EXPECT_EQ(ProductAnalytics::Events()[1].Parameter("result"), "canceled");
  EXPECT_EQ(ProductAnalytics::Events()[1].Parameter("connection"), "1");
  AdsHooks::connected = installed;
}

TEST_F(AnalyticsTest, AStorePurchaseReportsItsKeyAndThePaymentWithTheRecordedCount) {
  testsupport::ReadyAnalytics();
  // Known store ids are mapped to a report key; an unknown id comes back unchanged.
  EXPECT_EQ(FirebaseAnalyticsEventManager::ChecStepsKey("gold3"), "IAP_Gold_3");
  EXPECT_EQ(FirebaseAnalyticsEventManager::ChecStepsKey("vip_subscribe"), "IAP_VIP_2");
  EXPECT_EQ(FirebaseAnalyticsEventManager::ChecStepsKey("mystery"), "mystery");
  const auto count = AdsHooks::purchaseCount;
  // The payment event reports the hook's number as it is, with nothing added for the purchase
  // being reported.
  AdsHooks::purchaseCount = [] { return 1; };
  FirebaseAnalyticsEventManager::EventBuyingForMoney("gold3");
  // Put back before the ASSERT, which leaves the test on failure and would keep the replaced hook
  // for later tests.
  AdsHooks::purchaseCount = count;
  ASSERT_EQ(ProductAnalytics::Count("payment_succeed"), 1u);
  EXPECT_EQ(ProductAnalytics::Events()[0].Parameter("inapp_id"), "gold3");
  EXPECT_EQ(ProductAnalytics::Events()[0].Parameter("purchase_count"), "1");
}

TEST_F(AnalyticsTest, TheTutorialReportsPassedStepsThenEverySkippedOneInOrder) {
  testsupport::ReadyAnalytics();
  // Skipping without any earlier choice reports the accept step and all eight numbered ones, each
  // marked as skipped.
  FirebaseAnalyticsEventManager::EventOnSkipTutor();
  EXPECT_EQ(Names("tutorial", "step_name"),
            (std::vector<std::string>{"tutor_accept", "01_tutor_stand_up", "02_tutor_cat_food", "03_tutor_fridge_open",
                                      "04_tutor_talk_sergeant", "05_tutor_kill_target", "06_tutor_boom_target",
                                      "07_tutor_door", "08_tutor_statue"}));
  EXPECT_EQ(Names("tutorial", "is_skipped"), std::vector<std::string>(9, "1"));

  // Both resets are needed: one clears the events received, the other the manager's memory of what
  // the tutorial has already passed.
  ProductAnalytics::Reset();
  FirebaseAnalyticsEventManager::ResetForTests();
  FirebaseAnalyticsEventManager::EventOnNotSkipTutor();
  // Four scene steps are played, but only three names go out for them, so not every scene step has
  // an event of its own. The loop variable hides the fixture's step.
  for (auto step : {TrainingSceneSteps::OnCatClick, TrainingSceneSteps::OnSecondArrow, TrainingSceneSteps::OnFirstArrow,
                    TrainingSceneSteps::OnFridgeOpen})
    FirebaseAnalyticsEventManager::EventTrainingSceneSteps(step);
  FirebaseAnalyticsEventManager::EventOnSkipTutor();
  FirebaseAnalyticsEventManager::EventOnSkipTutor();
  const std::vector<std::string> names = Names("tutorial", "step_name");
  const std::vector<std::string> skipped = Names("tutorial", "is_skipped");
  // Three passed steps, then steps 04 to 08 for each of the two skips: 13 events. A skip does not
  // mark its steps as passed, and tutor_accept is not sent on this path.
  ASSERT_EQ(names.size(), 3u + 5u + 5u) << "a second skip sends the same unpassed steps again";
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"01_tutor_stand_up", "02_tutor_cat_food", "03_tutor_fridge_open",
                                      "04_tutor_talk_sergeant"}));
  EXPECT_EQ(std::vector<std::string>(skipped.begin(), skipped.begin() + 4), (std::vector<std::string>{"0", "0", "0", "1"}));
}

TEST_F(AnalyticsTest, FunnelStepsGoOutOnceAndOnlyUpwards) {
  testsupport::ReadyAnalytics();
  using Step = AnalyticsData::Event;
  // FirstMatchStart ranks below FirstTimeShop and is therefore dropped once the shop step has gone
  // out. The repeated step is dropped too, and ShopExit ranks higher and passes.
  for (Step step : {Step::FirstTimeShop, Step::FirstMatchStart, Step::FirstTimeShop, Step::ShopExit})
    FirebaseAnalyticsEventManager::Zarnok::Tutorial::SendEvent(step);
  ASSERT_EQ(ProductAnalytics::Events().size(), 2u);
  EXPECT_EQ(ProductAnalytics::Events()[0].name, "FirstTimeShop");
  EXPECT_EQ(ProductAnalytics::Events()[1].name, "ShopExit");
  // The stored number is that of the highest step sent, which later steps are compared with.
  EXPECT_EQ(FirebaseAnalyticsEventManager::AnalyticsTutorial(), 50);
}

}  // namespace
