// When ads are asked for around a match: the after-match interstitial's frequency and day rules,
// the before-match rule, and the reward-multiplier ad's window and cap (kept in the invariant form,
// an unreadable window counting as run out).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AfterMatchAdsController.h"
#include "bots/training/Tutorial.h"
#include "core/ConfigLoader.h"
#include "core/GetServerDateTime.h"
#include "platform/storage/Storage.h"
#include "rooms/ModeController.h"
#include "server/userdata/UserData.h"
#include "tests/support/CleanRun.h"

namespace {

class AdRulesTest : public ::testing::Test {
 protected:
  // The starting point lets an interstitial through on every leave: training finished, ads
  // enabled, frequency 1 and a profile 27 days old on a fixed clock. A test then changes just the
  // setting it is about.
  void SetUp() override {
    Training::Tutorial::SetStage(Training::TrainingMainStage::TrainingFinish);
    GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 0, 0);
    DataTransfer::UserData::LastNewGame = DateTime(2026, 12, 1);
    Set("AfterMatchAdsEnable", "1");
    Set("SkippedAdsFrequency", "1");
  }
  static void Set(const std::string& key, const std::string& value) { ConfigLoader::ConfigData()[key] = value; }

  // Leaves of a match in a row: whether each one asked for an interstitial (every one continues).
  std::vector<bool> Leaves(int count) {
    std::vector<bool> shown;
    for (int i = 0; i < count; ++i) {
      int continued = 0;
      AfterMatchAdsController::Instance().Show([&] { ++continued; });
      // Checked right after Show returns, so the continuation has to run inside the call, whether
      // or not an ad was asked for.
      EXPECT_EQ(continued, 1);
      shown.push_back(AfterMatchAdsController::Instance().IsAftermatchAdViewed);
    }
    return shown;
  }
};

TEST_F(AdRulesTest, TheFrequencyCountsTheRunsLeaves) {
  // Four leaves per frequency: "2" asks on the second and fourth, "-1" on all, "0" on none, and
  // "-3" on the third.
  const std::pair<const char*, std::vector<bool>> cases[] = {
      {"2", {false, true, false, true}}, {"-1", {true, true, true, true}}, {"0", {false, false, false, false}},
      {"-3", {false, false, true, false}}};
  for (const auto& [frequency, expected] : cases) {
    SCOPED_TRACE(frequency);
    // The controller is a singleton that counts leaves, so each frequency needs a fresh one;
    // otherwise the leaves of the case before would shift the pattern.
    AfterMatchAdsController::ResetForTests();
    Set("SkippedAdsFrequency", frequency);
    EXPECT_EQ(Leaves(4), expected);
  }
}

TEST_F(AdRulesTest, AfterAMultipliedRewardTheInterstitialIsSkipped) {
  // With frequency 1 the next leave would show an ad, so a false here can come only from the
  // registered reward. Clearing the mark brings the interstitial back.
  AfterMatchAdsController::Instance().RegisterRewardedAd();
  EXPECT_EQ(Leaves(1), std::vector<bool>{false});
  AfterMatchAdsController::Instance().ClearRewardMultiplied();
  EXPECT_EQ(Leaves(1), std::vector<bool>{true});
  Training::Tutorial::SetStage(Training::TrainingMainStage::TrainingScene);
  EXPECT_EQ(Leaves(1), std::vector<bool>{false}) << "not during the training";
}

TEST_F(AdRulesTest, AProfileExactlyNDaysOldPassesAfterTheMatchButNotBeforeIt) {
  // The age is exactly 3 days. The after-match bound is inclusive, so 3 passes at 3 and fails at
  // 4; the before-match bound is strict, so 3 fails at 3 and passes at 2.
  DataTransfer::UserData::LastNewGame = GetServerDateTime::dtm.AddDays(-3);
  Set("DayStartShowingAfterMatchAds", "3");
  Set("DayStartShowingBeforeMatchAds", "3");
  Set("BeforeMatchAdsEnable", "1");
  EXPECT_TRUE(AfterMatchAdsController::Instance().CheckSkippingAds());
  EXPECT_FALSE(BeforeMatchAdsController::NeedShowAdsBeforeMatch());
  Set("DayStartShowingBeforeMatchAds", "2");
  EXPECT_TRUE(BeforeMatchAdsController::NeedShowAdsBeforeMatch());
  Set("DayStartShowingAfterMatchAds", "4");
  EXPECT_FALSE(AfterMatchAdsController::Instance().CheckSkippingAds());
  int started = 0;
  Set("BeforeMatchAdsEnable", "0");
  // With the before-match ads switched off the match must still start, so the callback is expected
  // once and at once.
  BeforeMatchAdsController::Instance().TryShowAdsBeforeMatch([&] { ++started; });
  EXPECT_EQ(started, 1);
}

TEST_F(AdRulesTest, TheMultiplierCapHoldsUntilADayAfterTheLastAdAndAnUnreadableWindowHasRunOut) {
  // The cap is 2 and the ads are registered at 12:00 and 13:00 on the 28th. The window is measured
  // from the later one: at 12:59 the next day the cap still holds, at 13:00 it is gone and the
  // count reads 0.
  Set("SkippedAdsCount", "2");
  AfterMatchAdsController& rules = AfterMatchAdsController::Instance();
  EXPECT_TRUE(rules.IsHaveAnyRewardedAdsToday());
  rules.RegisterRewardedAd();
  GetServerDateTime::dtm = GetServerDateTime::dtm.AddSeconds(3600);
  rules.RegisterRewardedAd();
  // The time is stored as month/day/year text, and the second ad has overwritten the first one's
  // time.
  EXPECT_EQ(platform::Storage::Protected().GetString(AfterMatchAdsController::DAY_KEY), "12/28/2026 13:00:00");
  GetServerDateTime::dtm = DateTime(2026, 12, 29, 12, 59, 0);
  EXPECT_FALSE(rules.IsHaveAnyRewardedAdsToday());
  GetServerDateTime::dtm = DateTime(2026, 12, 29, 13, 0, 0);
  EXPECT_TRUE(rules.IsHaveAnyRewardedAdsToday());
  EXPECT_EQ(rules.TodayCount(), 0);
  // A day-first date, a text that is no date and a month of 13 all fail to parse. The stored count
  // of 5 is above the cap of 2, so an ad is available only if the unreadable time discards the
  // count.
  for (const char* stored : {"28.12.2026 13:00", "garbage", "13/28/2026 13:00:00"}) {
    platform::Storage::Protected().SetString(AfterMatchAdsController::DAY_KEY, stored);
    platform::Storage::Protected().SetInt(AfterMatchAdsController::DAY_COUNT_KEY, 5);
    EXPECT_EQ(rules.TodayCount(), 0) << stored;
    EXPECT_TRUE(rules.IsHaveAnyRewardedAdsToday()) << stored;
  }
}

TEST_F(AdRulesTest, TheMultiplierIsOfferedOnlyForAnOnlineResultInTheWindows) {
  for (const auto& [key, value] : {std::pair{"MinExpForADS", "10"}, {"MaxExpForADS", "100"}, {"MinGoldForADS", "0"},
                                   {"MaxGoldForADS", "50"}, {"SkippedAdsCount", "3"}})
    Set(key, value);
  AfterMatchAdsController& rules = AfterMatchAdsController::Instance();
  EXPECT_FALSE(rules.IsRewardedAdsAvailable(50, 20)) << "offline";
  ModeController::isOnline = true;
  EXPECT_TRUE(rules.IsRewardedAdsAvailable(50, 20));
  // 10 is the lowest allowed experience and 50 the highest allowed gold; 101 below is one past the
  // experience limit of 100.
  EXPECT_TRUE(rules.IsRewardedAdsAvailable(10, 50)) << "both bounds inclusive";
  EXPECT_FALSE(rules.IsRewardedAdsAvailable(101, 20));
  EXPECT_FALSE(rules.IsRewardedAdsAvailable());
  // The flag belongs to the class and not to the fixture, so the test puts it back itself.
  ModeController::isOnline = false;
}

}  // namespace
