// The finish panel: the rewards of the match credited as queued server writes (with the VIP
// extra for a VIP player), the result's rating, tasks and win counter, the reward video, the
// VIP purchase, the first-match offer and the way back to the garage.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "core/GetServerDateTime.h"
#include "ads/AdvertisingViewer.h"
#include "ads/AfterMatchAdsController.h"
#include "bots/training/Tutorial.h"
#include "builder/SoundPlayer.h"
#include "core/ConfigLoader.h"
#include "core/DateManager.h"
#include "match/RatingController.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "server/library/FieldType.h"
#include "server/storage.h"
#include "rewards/Offer.h"
#include "rewards/VipController.h"
#include "rooms/ModeController.h"
#include "server/userdata/LoadedParts.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/UserData.h"
#include "server/userdata/UserStatistic.h"
#include "tasks/SoftTaskController.h"
#include "tests/server/legacy/LegacyWireFixture.h"
#include "tests/support/FrameWait.h"
#include "tests/support/LocalAds.h"
#include "ui/MenuEvents.h"
#include "ui/PanelAdsReminder.h"
#include "ui/WinCounter.h"
#include "ui/finish/BattleResults.h"
#include "ui/finish/FinishPanelCommon.h"
#include "ui/finish/FinishPanelCommonBlock.h"

namespace {

using DataTransfer::UserData;
using TaskType = SoftTask::Type;

// Creating the panel is the action under test: once it is active it works out the rewards from the
// static match result and the config, and credits them to the static user data and as queued
// writes. Whatever the panel reads at its start, such as the mode, the result, the online flag,
// VIP or reachability, must therefore be set before CreatePanel. The tests then compare the
// balances, the recorded requests, the task progress and the widgets, and some go on with a video
// or a purchase on top of the credited base.
class FinishPanelTest : public LegacyWireFixture {
 protected:
  void SetUp() override {
    LegacyWireFixture::SetUp();
    NetworkReachability::SetReachable(true);
    LoadedParts::FinishLoad(UserDataPart::Profile, true);
    // The 4 in the config keys below is the number of this mode. The deathmatch test needs its own
    // set of keys with a 5.
    ModeController::SetModeGame(GameMode::Team_Battle);
    // Team battle rewards: experience is the match's up to 100, coins a third of it, 2 keys
    // for a win.
    for (const auto& [key, value] : {std::pair{"MaxExp4Win", "100"}, {"MaxExp4Lose", "100"}, {"MaxExp4", "100"},
                                     {"MinExp4", "0"}, {"RewardCoefCoins4Win", "3"}, {"RewardCoefCoins4Lose", "3"},
                                     {"RewardCoefCoins4", "3"}, {"MinCoins4", "0"}, {"Keys4Win", "2"},
                                     {"ExpWin", "20"}, {"CoinsWin", "50"}, {"KeysWin", "50"}, {"FinishAdsCoef", "2"},
                                     {"MinExpForADS", "1"}, {"MaxExpForADS", "1000"}, {"MinGoldForADS", "0"},
                                     {"MaxGoldForADS", "1000"}, {"SkippedAdsCount", "3"}})
      Set(key, value);
    // The default match is a win with 30 experience: within the limits of 0 and 100 it stays 30,
    // and 30 / 3 gives 10 coins. Tests with another result overwrite these two before they create
    // the panel.
    BattleResults::MatchResult = MatchResult::Win;
    BattleResults::TotalExp = 30;
    RatingController::Instance().SetPlayerRating(1000);
  }

  // Writes straight into the shared config map and replaces an earlier value, so a test can
  // override a default from SetUp.
  static void Set(const std::string& key, const std::string& value) { ConfigLoader::ConfigData()[key] = value; }

  // The panel with its widgets, woken and started as the finish scene does.
  FinishPanelCommon* CreatePanel() {
    platform::GameObject* object = platform::GameObject::Create("FinishPanelCommon");
    // The object stays inactive while its references are filled in. Were it active from the start,
    // the component could wake before its labels, buttons and blocks are assigned.
    object->SetActive(false);
    panel = object->AddComponent<FinishPanelCommon>();
    title = platform::GameObject::Create("Result")->AddComponent<platform::UILabel>();
    panel->_labelResult = platform::Ref<platform::UILabel>(title);
    ads = platform::GameObject::Create("ButtonAds");
    panel->_buttonAds = platform::Ref<platform::GameObject>(ads);
    close = platform::GameObject::Create("ButtonClose");
    offer = platform::GameObject::Create("ButtonOffer");
    vipBuy = platform::GameObject::Create("ButtonVipBuy");
    panel->_closeButton = platform::Ref<platform::GameObject>(close);
    panel->_offerButton = platform::Ref<platform::GameObject>(offer);
    panel->_buttonVipBuy = platform::Ref<platform::GameObject>(vipBuy);
    for (CurrencyType kind : {CurrencyType::EXPERIENCE, CurrencyType::COINS, CurrencyType::KEY, CurrencyType::BUILD_MODULES}) {
      auto* block = platform::GameObject::Create("Block")->AddComponent<FinishPanelCommonBlock>();
      block->currencyType = kind;
      block->_text = platform::Ref<platform::UILabel>(platform::GameObject::Create("Text")->AddComponent<platform::UILabel>());
      panel->_commonBlocks.emplace_back(block);
      // Kept so that a test can read the experience shown to the player next to the amount
      // credited.
      if (kind == CurrencyType::EXPERIENCE) expBlock = block;
    }
    // From here the panel wakes with all its widgets in place, and the step after it gives it a
    // frame to start. The rewards are credited by the time the method returns.
    object->SetActive(true);
    world->Step();
    return panel;
  }

  // The values of the queued profile writes of one field ("type" 2 coins, ...), in order.
  std::vector<std::string> ProfileWrites(int field) const {
    std::vector<std::string> values;
    // Requests that were sent directly are left out. Each queued write becomes one entry, so a
    // comparison with a list of one value also proves that the base and an extra were not written
    // separately.
    for (const Sent& s : SentTo("api/Legacy/UserData/Num/Set"))
      if (s.postponed && s.Field("type") == std::to_string(field)) values.push_back(s.Field("val"));
    return values;
  }

  FinishPanelCommon* panel = nullptr;
  platform::UILabel* title = nullptr;
  platform::GameObject *ads = nullptr, *close = nullptr, *offer = nullptr, *vipBuy = nullptr;
  FinishPanelCommonBlock* expBlock = nullptr;
};

TEST_F(FinishPanelTest, AWinCreditsTheRewardAndRecordsTheResult) {
  // The streak and battle tasks checked below are reported for online matches, so the flag is set
  // before the panel starts.
  ModeController::isOnline = true;
  CreatePanel();
  EXPECT_EQ(UserData::Score, 30);
  EXPECT_EQ(UserData::Coins, 10);
  // The keys come straight from the config value for a win in this mode and do not depend on the
  // experience.
  EXPECT_EQ(UserData::Keys, 2);
  EXPECT_EQ(title->Text(), platform::Localization::Get("0566"));
  EXPECT_EQ(SoundPlayer::Played().front(), Sound::Track::Win);
  EXPECT_EQ(WinCounter::GameSessionWins(), 1);
  EXPECT_EQ(DataTransfer::UserStatistic::Wins, 1);
  // The amount is the number of the mode, 4 for team battle, not the number of wins.
  EXPECT_EQ(SoftTaskController::ProgressOf(TaskType::WinInMode).amount, 4);
  EXPECT_EQ(SoftTaskController::ProgressOf(TaskType::WinInARow).reports, 1);
  EXPECT_EQ(SoftTaskController::ProgressOf(TaskType::GetScoreForBattle).amount, 30);
  EXPECT_EQ(SoftTaskController::ProgressOf(TaskType::PlaySomeBattles).amount, 1);
  EXPECT_EQ(expBlock->_text.Get()->Text(), "30");
  EXPECT_TRUE(close->ActiveSelf());
  EXPECT_FALSE(offer->ActiveSelf());
  EXPECT_TRUE(vipBuy->ActiveSelf()) << "a player without VIP is offered it";
}

TEST_F(FinishPanelTest, AWinWithoutExperienceCountsNoWinButReportsItsTasks) {
  // A win with no experience keeps the session's win counter at 0, while the win tasks are still
  // reported.
  BattleResults::TotalExp = 0;
  ModeController::isOnline = false;
  CreatePanel();
  EXPECT_EQ(WinCounter::GameSessionWins(), 0);
  // The number of reports is compared and not the amount, because for some tasks the amount
  // carries another value, such as the mode.
  EXPECT_EQ(SoftTaskController::ProgressOf(TaskType::Win).reports, 1);
  EXPECT_EQ(SoftTaskController::ProgressOf(TaskType::WinInMode).reports, 1);
  // Offline: no streak, map or battle tasks.
  EXPECT_EQ(SoftTaskController::ProgressOf(TaskType::WinInARow).reports, 0);
  EXPECT_EQ(SoftTaskController::ProgressOf(TaskType::WinOnMap).reports, 0);
  EXPECT_EQ(SoftTaskController::ProgressOf(TaskType::PlaySomeBattles).reports, 0);
}

TEST_F(FinishPanelTest, LossesAndDrawsUseTheLoseBonusKinds) {
  // The streak starts at 3 so that its fall to 0 after the loss can be told from a streak that was
  // never touched.
  SoftTaskController::ProgressTask(TaskType::WinInARow, 3);
  BattleResults::MatchResult = MatchResult::Lose;
  CreatePanel();
  EXPECT_EQ(panel->coinsBonusType, Bonus::Type::CoinsLose);
  EXPECT_EQ(SoftTaskController::ProgressOf(TaskType::WinInARow).amount, 0);
  EXPECT_EQ(SoundPlayer::Played().front(), Sound::Track::Lose);

  // Forgets the sounds of the first panel. Its Lose track would otherwise fail the checks at the
  // end, which look through the whole list.
  SoundPlayer::ResetForTests();
  BattleResults::MatchResult = MatchResult::Draw;
  CreatePanel();
  // A draw shares the bonus kinds of a loss but has its own title and plays neither of the two
  // result tracks.
  EXPECT_EQ(panel->expBonusType, Bonus::Type::ExpLose);
  EXPECT_EQ(title->Text(), platform::Localization::Get("0129"));
  for (Sound::Track played : SoundPlayer::Played()) EXPECT_NE(played, Sound::Track::Win);
  for (Sound::Track played : SoundPlayer::Played()) EXPECT_NE(played, Sound::Track::Lose);
}

TEST_F(FinishPanelTest, AVipPlayersWritesCarryBasePlusTheExtra) {
  // VIP is already in force when the panel starts, so the extra is part of the first credit. The
  // config values ExpWin, CoinsWin and KeysWin are the percents added.
  VipController::Instance().UpdateVipEndTime(GetServerDateTime::dtm.AddSeconds(3600));
  CreatePanel();
  // 30 + 20 % = 36 experience, 10 + 50 % = 15 coins, 2 + 50 % = 3 keys: one write each.
  EXPECT_EQ(ProfileWrites(static_cast<int>(Vantor::Enums::FieldType::Score)), std::vector<std::string>{"36"});
  EXPECT_EQ(ProfileWrites(static_cast<int>(Vantor::Enums::FieldType::Coins)), std::vector<std::string>{"15"});
  EXPECT_EQ(UserData::Keys, 3);
  EXPECT_FALSE(vipBuy->ActiveSelf());
}

TEST_F(FinishPanelTest, AVipPurchaseCreditsTheExtrasOnce) {
  // Created without VIP, so the base of 30 experience and 10 coins is credited before the
  // purchase.
  CreatePanel();
  // With no earlier request in the list, the last one read below must come from the purchase.
  ASSERT_EQ(MenuEvents::Requests().size(), 0u);
  panel->OnVipPurchase();
  ASSERT_EQ(MenuEvents::Requests().back().type, MenuType::VipSubscribe);
  // The success callback travels as the first parameter of the menu request. The cast needs
  // exactly this function type and throws for any other.
  auto onSuccess = std::any_cast<std::function<void()>>(MenuEvents::Requests().back().params->Parameters->at(0));
  // The end time is moved before the callback runs, as the extras are credited for a player who
  // has VIP by then.
  VipController::Instance().UpdateVipEndTime(GetServerDateTime::dtm.AddSeconds(3600));
  onSuccess();
  // Only the difference is added: 30 + 6 = 36. Crediting the full raised reward again would give
  // 66.
  EXPECT_EQ(UserData::Score, 36);
  EXPECT_EQ(UserData::Coins, 15);
  // The sum kept by the panel moves together with the balance.
  EXPECT_EQ(panel->sumCoins, 15);
  EXPECT_FALSE(vipBuy->ActiveSelf());
}

TEST_F(FinishPanelTest, TheVideoMultipliesByItsCoefficient) {
  // The training stage is set before the panel is created, because the video button is checked
  // right after its start.
  Training::Tutorial::SetStage(Training::TrainingMainStage::TrainingFinish);
  ModeController::isOnline = true;
  CreatePanel();
  // Both rewards lie within the limits set for the video: 30 experience between 1 and 1000, 10
  // coins between 0 and 1000.
  EXPECT_TRUE(ads->ActiveSelf());
  testsupport::StartLocalAds();
  const auto frame = [this] { world->Step(); };
  PanelAdsReminder::ShowAdsClicked();  // the reminder's video button reaches the panel too
  testsupport::PlayVideo(frame);
  EXPECT_EQ(platform::ProductAnalytics::Count("video_ads_watch"), 0u) << "no analytics adapter is ready here";
  EXPECT_EQ(UserData::Score, 60) << "coefficient 2: the extra equals the base";
  EXPECT_EQ(UserData::Coins, 20);
  // Keys are multiplied as well: 2 from the win and 2 from the video.
  EXPECT_EQ(UserData::Keys, 4);
  // The offer is used up: the button goes, the match is marked as multiplied and the day's count
  // rises by one.
  EXPECT_FALSE(ads->ActiveSelf());
  EXPECT_TRUE(AfterMatchAdsController::Instance().RewardMultiplied());
  EXPECT_EQ(AfterMatchAdsController::Instance().TodayCount(), 1);

  // A video that was not watched to its end credits nothing.
  panel->OnShowAdsClick();
  testsupport::PlayVideo(frame, false);
  EXPECT_EQ(UserData::Score, 60);
}

// AdsViewSuccess is called directly, so this covers what happens after a completed video without
// playing one.
TEST_F(FinishPanelTest, ACoefficientOfOneOrLessCreditsNothingYetCountsTheVideo) {
  Training::Tutorial::SetStage(Training::TrainingMainStage::TrainingFinish);
  for (const char* coefficient : {"1", "0.5"}) {
    SCOPED_TRACE(coefficient);
    Set("FinishAdsCoef", coefficient);
    CreatePanel();
    // Both values are read after the panel is created. Each panel credits its own 30 to the same
    // balance, so a fixed number would not hold for the second coefficient.
    const int score = UserData::Score;
    const int count = AfterMatchAdsController::Instance().TodayCount();
    panel->AdsViewSuccess();
    EXPECT_EQ(UserData::Score, score);
    // A plain product with 0.5 would lower the shown 30 to 15.
    EXPECT_EQ(panel->sumExp, 30) << "a coefficient below 1 takes nothing back from the shown sums";
    EXPECT_EQ(AfterMatchAdsController::Instance().TodayCount(), count + 1);
    EXPECT_FALSE(ads->ActiveSelf());
  }
  // The product is 5e30, far above the largest int. Converting such a float to int is undefined in
  // C++, so the range has to be checked before the conversion.
  EXPECT_EQ(FinishPanelBase::AdsExtra(1e30f, 5), 0) << "a product past the int range credits nothing";
}

TEST_F(FinishPanelTest, WithoutANetworkTheRewardIsLost) {
  // Switched off before the panel starts, so neither the local balance changes nor is a write
  // queued for later. SetUp makes the network reachable again for the next test.
  NetworkReachability::SetReachable(false);
  CreatePanel();
  EXPECT_EQ(UserData::Score, 0);
  EXPECT_EQ(UserData::Coins, 0);
  EXPECT_TRUE(ProfileWrites(static_cast<int>(Vantor::Enums::FieldType::Coins)).empty());
}

TEST_F(FinishPanelTest, TheFirstDeathmatchOffersTheHamsterOfferInTheGarage) {
  // The mode is changed after SetUp, so the reward keys for mode 5 have to be added before the
  // panel reads them.
  ModeController::SetModeGame(GameMode::Death_Match);
  for (const auto& [key, value] : {std::pair{"MaxExp5Win", "100"}, {"MinExp5", "0"}, {"RewardCoefCoins5Win", "3"},
                                   {"MinCoins5", "0"}})
    Set(key, value);
  // A stored match count of 1 makes this the player's first match, the condition for the offer.
  platform::Storage::Protected().SetInt("AnalyticsMatchCount", 1);
  // The garage is registered with an empty loader: the scene change has a target, and nothing else
  // is built in it.
  platform::SceneManager::RegisterScene(storage::Scene::GARAGE_PLAYER, 2, [](platform::Scene&) {});
  DateManager::Instance();
  CreatePanel();
  // The offer takes the place of the other widgets. With the close and video buttons hidden, the
  // offer button is the way to the garage.
  EXPECT_TRUE(offer->ActiveSelf());
  EXPECT_FALSE(close->ActiveSelf());
  EXPECT_FALSE(ads->ActiveSelf());
  EXPECT_FALSE(title->GetGameObject().ActiveSelf());

  panel->OnButtonOfferClick();
  // The click leaves a mark in the plain storage as the text "True", which outlives the change of
  // scene.
  EXPECT_EQ(platform::Storage::Plain().GetString(FinishPanelCommon::HAMSTER_OFFER_KEY), "True");
  // Loading the scene takes frames, so the world is stepped until the garage is the active scene.
  // The assertion is fatal because the checks below need that scene.
  ASSERT_TRUE(testsupport::StepUntil([&] { world->Step(); }, [] {
    return platform::SceneManager::GetActiveScene().Name() == storage::Scene::GARAGE_PLAYER;
  }));
  // One more frame lets the garage act on the mark before the menu requests are searched.
  world->Step();
  // Other requests may be in the list as well. If there are several for the offers panel, the last
  // one decides, since the flag is assigned and not accumulated.
  bool offered = false;
  for (const MenuEvents::Request& request : MenuEvents::Requests())
    if (request.type == MenuType::OffersPanel)
      offered = std::any_cast<Offer::Type>(request.params->Parameters->at(0)) == Offer::Type::Hamster4;
  EXPECT_TRUE(offered);
}

}  // namespace
