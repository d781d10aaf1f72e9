// The battle-royale finish panel as its match controller shows it: the counters, the Royale
// Tags reward credited once, the multiplier video within its window and daily cap, the VIP
// raise, the win count of the first two places, the screen of a match ended before landing,
// and spectating with the way back.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdvertisingViewer.h"
#include "core/ConfigLoader.h"
#include "core/GetServerDateTime.h"
#include "match/BattleRoyalePanel.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/RoyaleTagsData.h"
#include "platform/object/GameObject.h"
#include "platform/realtime/Realtime.h"
#include "platform/resource/Resources.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UILabel.h"
#include "rewards/VipController.h"
#include "rooms/ModeController.h"
#include "scenes/GameScenes.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/UserStatistic.h"
#include "tasks/SoftTaskController.h"
#include "tests/server/legacy/LegacyWireFixture.h"
#include "tests/support/LocalAds.h"
#include "ui/finish/BattleResults.h"
#include "ui/finish/FinishPanelBattleRoyale.h"

namespace {

using Controller = BattleRoyaleController;
using Panel = FinishPanelBattleRoyale;

// Each test plays a finished match through the controller and then reads the panel's widgets by
// object name. The setup builds the HUD panel, the controller and the still hidden finish panel,
// and the controller passes its static result and its own counters to the panel when it shows it.
// The tests share static state: the controller's start and live states, the config map, the
// protected storage and the realtime connection. A test that changes one of these sets it before
// the call that reads it.
class FinishPanelBattleRoyaleTest : public LegacyWireFixture {
 protected:
  void SetUp() override {
    LegacyWireFixture::SetUp();
    NetworkReachability::SetReachable(true);
    ModeController::SetModeGame(GameMode::Battle_Royale);
    // A fixed server time keeps the day arithmetic repeatable: the daily cap test steps back a day
    // from it, and the VIP test sets an end one hour after it.
    GetServerDateTime::dtm = DateTime(2026, 5, 10, 12, 0, 0);
    // 10 players: place 5 beats half of them (10 tags), place 2 beats 90 % (30 tags).
    for (const auto& [key, value] :
         {std::pair{"BattleRoyaleWinners", R"([{"percent":0,"reward":2},{"percent":50,"reward":10},)"
                                           R"({"percent":90,"reward":30},{"percent":100,"reward":50}])"},
          {"MinRoyaleTagsForAds", "5"}, {"MaxRoyaleTagsForAds", "20"}, {"MaxRoyaleAdsViewCount", "3"},
          {"FinishAdsCoefBattleRoyale", "2"}, {"CoinsWin", "50"}})
      ConfigLoader::ConfigData()[key] = value;
    GameScenes::RegisterRoyaleFinishPanel();
    hud = platform::GameObject::Create("BattleRoyaleUI")->AddComponent<BattleRoyalePanel>();
    controller = platform::GameObject::Create("Battle")->AddComponent<Controller>();
    // The static instance has to point at this controller, because MatchOver and
    // FinishPanelLastActivate are called on the class and get no object.
    Controller::instance = platform::Ref<Controller>(controller);
    controller->FinishPanelObject = platform::Resources::Instantiate(Controller::FinishPanelResource, nullptr);
    // A fatal assertion, since the next line dereferences the object. It ends SetUp here if the
    // resource could not be instantiated.
    ASSERT_NE(controller->FinishPanelObject, nullptr);
    panel = controller->FinishPanelObject->GetComponent<Panel>();
    world->Step();
    // Created hidden, it leaves the HUD panel alone until it is shown.
    ASSERT_FALSE(controller->FinishPanelObject->ActiveSelf());
    ASSERT_TRUE(hud->GetGameObject().ActiveSelf());
    // The ten players are in the list before the warm-up ends. The percents of the reward table
    // are measured against this number, so another count would move place 5 to a different row of
    // the table.
    for (int i = 0; i < 10; ++i) controller->ActivePlayerList.push_back(std::make_shared<VirtualPlayer>());
    controller->WarmUpOver();
  }
  void TearDown() override {
    // The config map is static and tests edit it: one rewrites the coefficient, another erases
    // three keys. Clearing it keeps those edits from reaching the next test.
    ConfigLoader::ConfigData().clear();
    LegacyWireFixture::TearDown();
  }

  // The own match over in `place` (landed unless told), and the panel shown by the controller.
  void EndInPlace(int place, Controller::StartPlayerState start = Controller::StartPlayerState::INBATTLE) {
    // The start state is written before the match is ended, because it decides whether the
    // counters below are shown or replaced by zeros. The three counters differ from each other and
    // from the place used with them, so two swapped labels would show up.
    Controller::startPlayerState = start;
    controller->myPlace = place;
    controller->myKills = 3;
    controller->myCreatedProps = 4;
    controller->myMinedContainers = 6;
    // Only place 1 is passed on as a win. Place 2 arrives as a loss here, although the win count
    // treats it as a win.
    const MatchResult result = place == 1 ? MatchResult::Win : MatchResult::Lose;
    // The match is ended first and the panel shown second, both with the same result. The step
    // that follows gives the shown panel a frame before a test reads it.
    Controller::MatchOver(result);
    controller->ShowFinishPanel(result);
    world->Step();
  }
  std::string Text(const char* child) const {
    for (auto* label : controller->FinishPanelObject->GetComponentsInChildren<platform::UILabel>(true))
      if (label->GetGameObject().Name() == child) return label->Text();
    return "<none>";
  }
  // Null when no child has this name. Tests that call SetActive on the result rely on the widget
  // being there.
  platform::GameObject* Child(const char* name) const {
    platform::Transform* t = controller->FinishPanelObject->GetTransform().Find(name);
    return t ? &t->GetGameObject() : nullptr;
  }
  // True for a child that exists and has its own active flag set. False therefore means hidden or
  // absent, and a hidden parent does not count.
  bool Shown(const char* name) const { return Child(name) && Child(name)->ActiveSelf(); }
  // Writes the two stored values behind the daily cap, the day of the last count and the count
  // itself, so that a test can start from any day and number of videos.
  static void StoreAdsDay(const DateTime& day, int count) {
    platform::Storage::Protected().SetString(Panel::_lastRoyaleAdsDate, GetServerDateTime::ConvertDateToString(day));
    platform::Storage::Protected().SetInt(Panel::_royaleAdsViewCount, count);
  }

  BattleRoyalePanel* hud = nullptr;
  Controller* controller = nullptr;
  Panel* panel = nullptr;
};

TEST_F(FinishPanelBattleRoyaleTest, TheCountersAndTheRewardAreShownAndTheRewardIsCreditedOnce) {
  EndInPlace(5);
  EXPECT_TRUE(controller->FinishPanelObject->ActiveSelf());
  EXPECT_FALSE(hud->GetGameObject().ActiveSelf()) << "the HUD panel hides under the finish panel";
  EXPECT_EQ(hud->_finishPanel.Get(), controller->FinishPanelObject);
  EXPECT_EQ(BattleResults::MatchResult, MatchResult::Lose);
  EXPECT_EQ(Text("Result"), "1279");
  EXPECT_EQ(Text("Place"), "5");
  EXPECT_EQ(Text("Kills"), "3");
  EXPECT_EQ(Text("Built"), "4");
  EXPECT_EQ(Text("Opened"), "6");
  EXPECT_EQ(Text("RoyaleTags"), "10");
  // The balance equals the label: place 5 falls in the row that starts at 50 percent, which pays
  // 10, and showing the panel has credited it.
  EXPECT_EQ(RoyaleTagsData::Amount(), 10);
  EXPECT_TRUE(Shown("ButtonSpectate"));
  EXPECT_TRUE(Shown("ButtonVipBuy"));
  EXPECT_TRUE(Shown("VipImage"));
  EXPECT_FALSE(Shown("VipLabels"));
  // The amount of this task carries the number of the game mode, not a count of matches.
  EXPECT_EQ(SoftTaskController::ProgressOf(SoftTask::Type::BattleRoyale_GetPlaceinMode).amount,
            static_cast<int>(GameMode::Battle_Royale));
  // Shown a second time (the match completes twice) it credits nothing more.
  controller->ShowFinishPanel(MatchResult::Lose);
  EXPECT_EQ(RoyaleTagsData::Amount(), 10);
}

// In the table, shown is the reward after the video and counted is the day's video count. The
// balance column is written as if the balance had started at 10, so the expected credit is balance
// minus 10: for coefficient 2 that is 20 - 10 = 10.
TEST_F(FinishPanelBattleRoyaleTest, TheVideoMultipliesTheRewardAndCreditsOnlyTheDifference) {
  const struct {
    const char* coefficient;
    bool watched;
    int shown, balance, counted;
  } cases[] = {
      {"2", true, 20, 20, 1},   // the old amount once more
      {"1", true, 10, 10, 1},   // nothing credited, the video still counts
      {"2.5", true, 25, 25, 1}, // rounded up
      {"0.5", true, 10, 10, 1}, // nothing taken back
      {"0", true, 10, 10, 0},
      {"2", false, 10, 10, 0},  // a video not watched to its end
  };
  EndInPlace(5);
  testsupport::StartLocalAds();
  // PlayVideo takes this callback to advance the test's world while the video runs.
  const auto frame = [this] { world->Step(); };
  for (const auto& c : cases) {
    ConfigLoader::ConfigData()["FinishAdsCoefBattleRoyale"] = c.coefficient;
    // Brings the reward back to 10 for the next row. After the first row it stands at 20, so -10
    // is added.
    controller->AddToReward(10 - controller->Reward().reward);
    // Read after the reset above, so the difference checked below holds the video's credit alone.
    const int balanceBefore = RoyaleTagsData::Amount();
    // The count goes back to 0 for each row. Four of the rows count a video, and without the reset
    // the cap of 3 would be reached before the table ends.
    StoreAdsDay(GetServerDateTime::dtm, 0);
    ASSERT_TRUE(panel->IsAdsAvailable());
    panel->OnShowAdsClick();
    testsupport::PlayVideo(frame, c.watched);
    EXPECT_EQ(Text("RoyaleTags"), std::to_string(c.watched ? c.shown : 10)) << c.coefficient;
    EXPECT_EQ(controller->Reward().reward, c.shown) << c.coefficient;
    EXPECT_EQ(RoyaleTagsData::Amount() - balanceBefore, c.balance - 10) << c.coefficient;
    EXPECT_EQ(Panel::TodayAdsViewCount(), c.counted) << c.coefficient;
  }
}

// Both ends of the window belong to it: 5 and 20 are offered a video, 4 and 21 are not. The cap
// compares the videos already seen today, so a count of 2 still allows one more and 3 does not.
TEST_F(FinishPanelBattleRoyaleTest, TheVideoIsOfferedWithinTheRewardWindowAndTheDailyCap) {
  const DateTime today = GetServerDateTime::dtm;
  const struct {
    int reward;
    int storedCount;
    DateTime storedDay;
    bool available;
  } cases[] = {
      {10, 2, today, true},   {10, 3, today, false},  // the fourth video of the day
      {10, 3, today.AddDays(-1), true},               // a new server day starts from 0
      {5, 0, today, true},    {20, 0, today, true},    {4, 0, today, false}, {21, 0, today, false},
  };
  EndInPlace(5);
  for (const auto& c : cases) {
    // Adds the difference to the current reward, so the rows do not build on each other: going
    // from 10 to 5 adds -5.
    controller->AddToReward(c.reward - controller->Reward().reward);
    StoreAdsDay(c.storedDay, c.storedCount);
    EXPECT_EQ(panel->IsAdsAvailable(), c.available) << c.reward << " after " << c.storedCount;
  }
  StoreAdsDay(today.AddDays(-1), 3);
  // Called for its side effect, the return value is not needed: the check itself notices the
  // change of day and rewrites the stored count.
  panel->IsAdsAvailable();
  EXPECT_EQ(platform::Storage::Protected().GetInt(Panel::_royaleAdsViewCount), 0) << "the new day's count is stored";
  // Without the keys nothing is offered (they read as 0: no video a day).
  for (const char* key : {"MinRoyaleTagsForAds", "MaxRoyaleTagsForAds", "MaxRoyaleAdsViewCount"})
    ConfigLoader::ConfigData().erase(key);
  EXPECT_FALSE(panel->IsAdsAvailable());
  // A first check stores today as the day of the count.
  platform::Storage::Protected().DeleteKey(Panel::_lastRoyaleAdsDate);
  panel->IsAdsAvailable();
  EXPECT_EQ(platform::Storage::Protected().GetString(Panel::_lastRoyaleAdsDate), GetServerDateTime::DateForSQL());
}

TEST_F(FinishPanelBattleRoyaleTest, AMatchEndedBeforeLandingShowsZerosAndNoSpectateButton) {
  // The place, kills and other counters are set as in a normal match, yet the start state alone
  // turns the labels to 0 and leaves the balance untouched.
  EndInPlace(5, Controller::StartPlayerState::FLY_FREE);
  for (const char* label : {"Place", "Kills", "Built", "Opened", "RoyaleTags"}) EXPECT_EQ(Text(label), "0") << label;
  EXPECT_FALSE(Shown("ButtonSpectate"));
  EXPECT_FALSE(Shown("ButtonAds"));
  EXPECT_EQ(RoyaleTagsData::Amount(), 0);
}

// CheckMatchResult is called directly, without showing the panel. Its inputs are the controller's
// place and the static live state, and its outputs are the win statistic and the two bonus
// widgets.
TEST_F(FinishPanelBattleRoyaleTest, TheFirstTwoPlacesCountAsWinsAndARebornOneShowsTheBonus) {
  const struct {
    int place;
    Controller::PlayerLiveState live;
    int wins;
    bool bonus;
  } cases[] = {
      {1, Controller::PlayerLiveState::NonRebirth, 1, false},
      {2, Controller::PlayerLiveState::NonRebirth, 1, false},
      {2, Controller::PlayerLiveState::Rebirth, 1, true},
      {3, Controller::PlayerLiveState::Rebirth, 0, false},
      {0, Controller::PlayerLiveState::NonRebirth, 0, false},  // ended with no place given
  };
  for (const auto& c : cases) {
    // The statistic accumulates and the bonus widgets stay on once shown. Without these resets the
    // row for place 3 would still see the widgets switched on by the reborn second place.
    DataTransfer::UserStatistic::Wins = 0;
    Child("RefundGem")->SetActive(false);
    Child("BonusImage")->SetActive(false);
    Controller::playerLiveState = c.live;
    controller->myPlace = c.place;
    panel->CheckMatchResult();
    // Place 0 is the edge case: it is below 2 as well, so a test for the upper limit alone would
    // count it as a win.
    EXPECT_EQ(DataTransfer::UserStatistic::Wins, c.wins) << "place " << c.place;
    EXPECT_EQ(Shown("RefundGem"), c.bonus) << "place " << c.place;
    EXPECT_EQ(Shown("BonusImage"), c.bonus) << "place " << c.place;
    if (c.bonus) {
      EXPECT_EQ(Text("Bonus"), "0475 0476");
    }
  }
}

TEST_F(FinishPanelBattleRoyaleTest, BuyingVipRaisesTheRewardByItsExtraAndCreditsItOnce) {
  EndInPlace(5);
  // VIP is in force before the success handler runs, because the handler raises the reward by the
  // VIP extra.
  VipController::Instance().UpdateVipEndTime(GetServerDateTime::dtm.AddSeconds(3600));
  panel->OnVipPurchaseSuccess();
  EXPECT_EQ(controller->Reward().reward, 15);
  EXPECT_EQ(Text("RoyaleTags"), "15");
  // The 10 were credited when the panel was shown, so the purchase may add just the extra of 5.
  // Crediting the raised reward as a whole would give 25.
  EXPECT_EQ(RoyaleTagsData::Amount(), 15);
  EXPECT_FALSE(Shown("ButtonVipBuy"));
  EXPECT_FALSE(Shown("VipImage"));
  EXPECT_TRUE(Shown("VipLabels"));
}

TEST_F(FinishPanelBattleRoyaleTest, SpectatingHidesThePanelUntilTheLastViewBringsItBack) {
  EndInPlace(5);
  // Not connected: only the button goes.
  panel->Observe();
  EXPECT_FALSE(Shown("ButtonSpectate"));
  EXPECT_TRUE(controller->FinishPanelObject->ActiveSelf());
  EXPECT_FALSE(Controller::isObserve);

  // The first call hid the button. It is switched on again so that the second call starts from the
  // panel's usual state.
  Child("ButtonSpectate")->SetActive(true);
  // Offline mode takes the place of a connection here and lets Observe go on to spectating.
  platform::SharedRealtime().SetOfflineMode(true);
  // Showing the panel had already set this reference. Emptying it proves that Observe sets it
  // again.
  hud->_finishPanel = {};
  panel->Observe();
  EXPECT_TRUE(Controller::isObserve);
  EXPECT_FALSE(controller->FinishPanelObject->ActiveSelf());
  EXPECT_TRUE(hud->GetGameObject().ActiveSelf()) << "the HUD comes back while spectating";
  EXPECT_EQ(hud->_finishPanel.Get(), controller->FinishPanelObject) << "the HUD offers the way back";

  // Switched on by hand so that the check below shows the return itself hiding the button: a
  // player who has come back cannot spectate again.
  Child("ButtonSpectate")->SetActive(true);
  Controller::FinishPanelLastActivate();
  EXPECT_FALSE(Controller::isObserve);
  EXPECT_TRUE(controller->FinishPanelObject->ActiveSelf());
  EXPECT_FALSE(Shown("ButtonSpectate"));
  EXPECT_FALSE(hud->GetGameObject().ActiveSelf());
  // The realtime object is shared beyond this test, so offline mode is switched off again.
  platform::SharedRealtime().SetOfflineMode(false);
}

}  // namespace
