// The ads orchestrator and its services: the tries per service and their pauses, the overlay,
// the no-ad message, the analytics of each outcome, and the mediation service's requests, each
// keeping its own callbacks (a late reward never reaches a later request; an interstitial's
// continuation runs once).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/AdsHooks.h"
#include "ads/AdvertisingViewer.h"
#include "ads/ApplovinAdapter.h"
#include "ads/PokiAdapter.h"
#include "core/GameModules.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/TestWorld.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/services/AdsMediation.h"
#include "platform/services/Analytics.h"
#include "platform/services/ServiceCalls.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "server/poki/WebGLGameSettingsStorage.h"
#include "tests/support/CleanRun.h"
#include "tests/support/LocalAds.h"
#include "tests/support/ReadyAnalytics.h"

namespace {

using platform::ProductAnalytics;

// A service that becomes ready at a given try (0: never) and records when it was asked.
class ScriptedService : public AdsManager {
 public:
  explicit ScriptedService(int readyAtTry) : readyAtTry_(readyAtTry) {}
  bool IsSupportAndReady(AdType) override {
    // The time is noted before the answer, so the size of the list is the number of the current
    // try: with readyAtTry 3, the first two asks answer false and the third true.
    asked.push_back(platform::Time::GameTime());
    return readyAtTry_ > 0 && static_cast<int>(asked.size()) >= readyAtTry_;
  }
  void Init(Action callback) override {
    if (callback) callback();
  }
  // Plays a watched ad within the call: the reward comes first, then the closing. The failure
  // callbacks are not used, so tests of failures need another service.
  void ShowRewarded(Action success, Action, Action, Action, Action hidden, Action) override {
    ++shown;
    if (success) success();
    if (hidden) hidden();
  }
  void ShowSkipped(Action callback, Action, Action, Action, Action) override {
    ++shown;
    if (callback) callback();
  }
  void ShowBanner() override {}
  void HideBanner() override {}
  void LoadBanner(Action) override {}
  bool IsLoadedBanner() const override { return false; }

  std::vector<float> asked;
  int shown = 0;

 private:
  int readyAtTry_;
};

class AdvertisingViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformRuntime::Wire();
    testsupport::ReadyAnalytics();
    platform::Localization::RegisterBuiltIn("KEY,English\n0094,No video now\n");
    // The hooks are shared by the whole program, and the replacements capture this fixture. The
    // installed ones are kept here and put back in TearDown, before the fixture is destroyed and
    // the captured pointer dangles.
    installedShow = AdsHooks::showLoadingOverlay;
    installedHide = AdsHooks::hideLoadingOverlay;
    AdsHooks::showLoadingOverlay = [this] { overlay = true; };
    AdsHooks::hideLoadingOverlay = [this] { overlay = false; };
  }
  void TearDown() override {
    AdsHooks::showLoadingOverlay = installedShow;
    AdsHooks::hideLoadingOverlay = installedHide;
  }
  AdvertisingViewer& Viewer() { return AdvertisingViewer::Instance(); }
  std::string Result(const char* event) const {
    for (auto it = ProductAnalytics::Events().rbegin(); it != ProductAnalytics::Events().rend(); ++it)
      if (it->name == event) return it->Parameter("result");
    return "<none>";
  }

  platform::TestWorld world;
  bool overlay = false;
  std::function<void()> installedShow, installedHide;
};

TEST_F(AdvertisingViewerTest, WithoutServicesARewardedRequestShowsTheMessageAtOnceAndGrantsNothing) {
  bool granted = false;
  bool continued = false;
  int exceptions = 0;
  // The third callback is the one for no ad. It is checked before the world has moved, which
  // proves that an empty service list skips the tries and their pauses.
  Viewer().PrepareToShow(AdViewCategory::OpenChest, [&] { granted = true; }, nullptr, [&] { ++exceptions; });
  EXPECT_EQ(exceptions, 1) << "at once, without a wait";
  EXPECT_FALSE(overlay);
  EXPECT_EQ(Result("video_ads_available"), "not_available");
  Viewer().ShowSkipping(AdViewCategory::InterAfterMatch, [&] { continued = true; });
  EXPECT_TRUE(continued) << "an interstitial continues at once";
  // Six seconds is longer than the five that a full round of rewarded tries takes, so a reward
  // granted late would be seen.
  world.RunFor(6.0);
  EXPECT_FALSE(granted);
}

TEST_F(AdvertisingViewerTest, AServiceReadyAtItsThirdTryShowsAfterTwoSecondsOfOverlay) {
  auto service = std::make_shared<ScriptedService>(3);
  Viewer().SetServicesForTests({service});
  bool granted = false;
  Viewer().PrepareToShow(AdViewCategory::RouletteSpin, [&] { granted = true; });
  // The overlay has to be seen on while the tries run; by the last check the ad has been shown and
  // the overlay is off again.
  world.Step();
  EXPECT_TRUE(overlay);
  world.RunFor(2.2);
  ASSERT_EQ(service->asked.size(), 3u);
  // Tries come one second apart, so the third falls 2 s after the first. The extra 0.2 s of the
  // run leaves room for frame steps.
  EXPECT_NEAR(service->asked[2] - service->asked[0], 2.0f, 0.05f);
  EXPECT_TRUE(granted);
  EXPECT_FALSE(overlay);
  // An ad that needed more than one try reports "waited"; one that is ready at once reports
  // "success", as the mediation test below expects.
  EXPECT_EQ(Result("video_ads_available"), "waited");
  EXPECT_EQ(Result("video_ads_watch"), "watched");
}

TEST_F(AdvertisingViewerTest, TheSecondServiceGetsItsFirstTryAfterTheFirstOnesFive) {
  // A pause follows the fifth failed try as well, so the second service starts after five pauses
  // and not four: 5 x 1 s for a rewarded ad, 1.5 s in all for an interstitial.
  const struct {
    bool rewarded;
    float firstTryOfSecond;
  } cases[] = {{true, 5.0f}, {false, 1.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rewarded ? "rewarded" : "interstitial");
    // The viewer is a singleton, so the second case starts from a new one and not from the state
    // the first case left.
    AdvertisingViewer::ResetForTests();
    auto never = std::make_shared<ScriptedService>(0);
    auto ready = std::make_shared<ScriptedService>(1);
    Viewer().SetServicesForTests({never, ready});
    const float start = platform::Time::GameTime();
    int continued = 0;
    if (c.rewarded) {
      Viewer().PrepareToShow(AdViewCategory::OpenChest, [&] { ++continued; });
    } else {
      Viewer().ShowSkipping(AdViewCategory::InterBeforeMatch, [&] { ++continued; });
    }
    world.RunFor(c.firstTryOfSecond + 0.5);
    // Exactly five: the first service is not asked again once the second has had its turn.
    EXPECT_EQ(never->asked.size(), 5u);
    ASSERT_EQ(ready->asked.size(), 1u);
    EXPECT_NEAR(ready->asked[0] - start, c.firstTryOfSecond, 0.05f);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(ready->shown, 1);
    EXPECT_FALSE(overlay);
  }
}

TEST_F(AdvertisingViewerTest, TheMediationServicePlaysARewardedVideoAndReportsItsOutcome) {
  auto service = testsupport::StartLocalAds();
  int granted = 0;
  Viewer().PrepareToShow(AdViewCategory::OpenChest, [&] { ++granted; });
  // The lambda lets the helper advance this test's world, since the ad's callbacks arrive as the
  // world steps.
  testsupport::PlayVideo([this] { world.Step(); });
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(Result("video_ads_available"), "success");
  EXPECT_EQ(Result("video_ads_watch"), "watched");
  EXPECT_EQ(ProductAnalytics::Count("ad_impression"), 1u);
  EXPECT_EQ(platform::Attribution::Revenues().size(), 0u) << "the attribution service was not started here";

  // Closed before the reward: nothing granted, the close reported as canceled.
  Viewer().PrepareToShow(AdViewCategory::OpenChest, [&] { ++granted; });
  // The false closes the video before its reward, so the counter stays at 1 from the first video.
  testsupport::PlayVideo([this] { world.Step(); }, false);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(Result("video_ads_watch"), "canceled");
}

TEST_F(AdvertisingViewerTest, ALateRewardGoesToTheRequestWhoseAdWasShownOnly) {
  auto service = testsupport::StartLocalAds();
  int first = 0, second = 0, secondFailed = 0;
  Viewer().PrepareToShow(AdViewCategory::OpenChest, [&] { ++first; });
  world.Step();  // the first ad is on screen
  // The rest means something only while the first ad is open, so the test stops here if it is not.
  ASSERT_TRUE(platform::AdsMediation::Showing());
  // Asks the service directly, past the viewer, to get a second request in while the first ad is
  // still showing. If the service kept one shared set of callbacks, the first ad's reward would
  // raise second.
  service->ShowRewarded([&] { ++second; }, [&] { ++secondFailed; }, nullptr, nullptr, nullptr, nullptr);
  testsupport::PlayVideo([this] { world.Step(); });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0) << "the first ad's reward never reaches the second request";
  EXPECT_EQ(secondFailed, 1) << "no second ad was ready";
}

TEST_F(AdvertisingViewerTest, AnInterstitialContinuesExactlyOnce) {
  testsupport::StartLocalAds();
  int continued = 0;
  Viewer().ShowSkipping(AdViewCategory::InterAfterMatch, [&] { ++continued; });
  testsupport::PlayVideo([this] { world.Step(); });
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(Result("video_ads_watch"), "watched");
  // Not loaded: the continuation runs at once, and the display failure does not run it again.
  platform::AdsMediation::SetFill(false);
  auto service = std::dynamic_pointer_cast<ApplovinAdapter>(Viewer().Services().front());
  service->ShowSkipped([&] { ++continued; }, nullptr, nullptr, nullptr, nullptr);
  testsupport::PlayVideo([this] { world.Step(); });
  // One run from the watched ad and one from the ad that was not loaded; a 3 would mean that the
  // display failure ran the continuation again.
  EXPECT_EQ(continued, 2);
}

TEST_F(AdvertisingViewerTest, FailedLoadsAreAskedAgainWithBackOff) {
  // Filling is switched off before the service starts, so that its very first load already fails
  // and the waiting begins.
  platform::AdsMediation::SetFill(false);
  auto service = testsupport::StartLocalAds();
  world.Step();
  // Counts the recorded rewarded loads. Searching with rfind from position 0 accepts a match only
  // at the start of the text, so it is a prefix test.
  const auto loads = [] {
    size_t n = 0;
    for (const std::string& call : platform::ServiceCalls::Calls())
      if (call.rfind("AdsMediation.Load(Rewarded", 0) == 0) ++n;
    return n;
  };
  const size_t first = loads();
  // The checks fall on both sides of the 1 s wait: nothing new after 0.8 s, one more load after
  // 1.2 s.
  world.RunFor(0.8);
  EXPECT_EQ(loads(), first) << "the next load waits 1 s";
  world.RunFor(0.4);
  EXPECT_EQ(loads(), first + 1);
  platform::AdsMediation::SetFill(true);
  // The run ends about 3.4 s after the first failure. The retry at about 1 s failed too, so this
  // leaves some 2.4 s for the next, longer wait to end and its load to succeed.
  world.RunFor(2.2);
  EXPECT_TRUE(service->IsSupportAndReady(AdType::Rewarded));
}

TEST_F(AdvertisingViewerTest, ThePortalServiceIsNeverReadyAndAllowsTwoCommercialBreaks) {
  PokiAdapter portal;
  portal.Init(nullptr);
  EXPECT_FALSE(portal.IsSupportAndReady(AdType::Rewarded));
  int continued = 0;
  // All three calls come without a step between them, so no break can end in between. The count of
  // 1 is therefore the third call's own continuation, run because the two allowed breaks were used
  // up.
  for (int i = 0; i < 3; ++i) portal.ShowSkipped([&] { ++continued; }, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(continued, 1) << "the third continues at once; the first break is still running";
  world.Step(2);
  EXPECT_EQ(continued, 2) << "the first break ended (the second replaced its continuation)";
}

TEST_F(AdvertisingViewerTest, APortalBreakPausesAndMutesTheGameUntilItEndsEvenWhenBreaksOverlap) {
  GameModules::Installed();  // the server module's hook keeps the settings
  // Both values differ from the usual 1, so a break that restored defaults instead of the player's
  // settings would fail the test.
  WebGLGameSettingsStorage::SetSoundVolume(0.4f);
  platform::Time::SetTimeScale(0.5f);
  PokiAdapter portal;
  portal.Init(nullptr);
  const auto expectRestored = [] {
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 0.4f);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.5f);
  };
  const auto expectPaused = [] {
    EXPECT_EQ(platform::AudioListener::Volume(), 0.0f);
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
  };
  int rewarded = 0;
  portal.ShowRewarded([&] { ++rewarded; }, nullptr, nullptr, nullptr, nullptr, nullptr);
  expectPaused();
  // The false reports a break that ended without its reward; sound and time must come back all the
  // same.
  PokiAdapter::RewardedBreakComplete(false);
  expectRestored();
  EXPECT_EQ(rewarded, 0) << "a break without its reward grants nothing";

  portal.ShowSkipped(nullptr, nullptr, nullptr, nullptr, nullptr);
  // The second break starts while volume and time scale are already 0. If it saved those as the
  // values to restore, the game would stay silent and frozen after both had ended.
  portal.ShowSkipped(nullptr, nullptr, nullptr, nullptr, nullptr);
  expectPaused();
  PokiAdapter::CommercialBreakComplete();
  expectRestored();
  // The second ending finds the game already restored and must leave it so.
  PokiAdapter::CommercialBreakComplete();
  expectRestored();
  // The time scale is global, so it goes back to normal speed for the tests that follow.
  platform::Time::SetTimeScale(1.0f);
}

}  // namespace
