// The garage's ad buttons and the ads roulette, in the real garage scene: the roulette button
// shows once the tutorial is finished and opens the roulette; its ad button plays a rewarded
// video on the local mediation service, after which the wheel stops on the colour drawn and the
// coins are credited; the daily limit and the weighted draw.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/AdsHooks.h"
#include "bots/training/Tutorial.h"
#include "core/ConfigLoader.h"
#include "core/GameModules.h"
#include "core/GetServerDateTime.h"
#include "platform/engine/TestWorld.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UI.h"
#include "server/userdata/NetworkReachability.h"
#include "server/userdata/UserData.h"
#include "tests/support/CleanRun.h"
#include "tests/support/LocalAds.h"
#include "ui/AdsRoulettePanel.h"

namespace {

using AdsRoulette::AdsRoulettePanel;
using AdsRoulette::ElementType;

// Paths run by object name from the scene's root, so renaming an object in the garage scene breaks
// these tests.
constexpr const char* kRouletteButton = "GarageUI/MainScreen/Main/AdsButtons/ButtonAdsRoulette";
constexpr const char* kChestButton = "GarageUI/MainScreen/Main/AdsButtons/ButtonAdsChest";

// Puts each ancestor's name in front, up to the root, which gives the full path that UI::Click is
// called with.
std::string PathOf(const platform::Transform& node) {
  std::string path = node.GetGameObject().Name();
  for (const platform::Transform* up = node.Parent(); up; up = up->Parent()) path = up->GetGameObject().Name() + "/" + path;
  return path;
}

class GarageAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
    NetworkReachability::SetReachable(true);
    GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 0, 0);
    // Twelve sectors: six of type 0, four of type 1 and two of type 2. The chances are set apart
    // from the sector counts and add up to 1. Three turns a day are allowed.
    for (const auto& [key, value] :
         {std::pair{"AdsRouletteElementTypes", "0,1,0,2,0,1,0,1,0,2,0,1"}, {"AdsRouletteElementPrize0", "100"},
          {"AdsRouletteElementPrize1", "250"}, {"AdsRouletteElementPrize2", "500"},
          {"AdsRouletteElementChance0", "0.5"}, {"AdsRouletteElementChance1", "0.3"},
          {"AdsRouletteElementChance2", "0.2"}, {"AdsRouletteTurnsCount", "3"}})
      ConfigLoader::ConfigData()[key] = value;
  }

  void LoadGarage() {
    // A failed ASSERT leaves only this helper; the calling test goes on, so its own checks still
    // have to hold.
    ASSERT_TRUE(platform::SceneManager::LoadScene("GaragePlayer"));
    world.Step(3);
  }
  // Null both when there is no panel and when it is closed, so the tests also use it to ask
  // whether the roulette is open.
  AdsRoulettePanel* Roulette() {
    auto* panel = platform::Object::FindObjectOfType<AdsRoulettePanel>();
    return panel && panel->IsOpened() ? panel : nullptr;
  }
  AdsRoulettePanel* OpenRoulette() {
    EXPECT_TRUE(platform::UI::Click(kRouletteButton));
    world.Step(3);
    return Roulette();
  }
  // False when the child is not found as well as when the click is not taken. A misspelt child
  // name would therefore satisfy the tests that expect false.
  bool ClickIn(AdsRoulettePanel& panel, const char* child) {
    const platform::Transform* button = panel.GetTransform().Find(child);
    return button && platform::UI::Click(PathOf(*button));
  }

  platform::TestWorld world;
};

TEST_F(GarageAdsTest, TheAdButtonsShowOnceTheTutorialIsFinished) {
  Training::Tutorial::SetStage(Training::TrainingMainStage::TrainingScene);
  LoadGarage();
  const auto shown = [](const char* path) {
    platform::GameObject* button = platform::UI::Find(path);
    return button && button->ActiveSelf();
  };
  EXPECT_FALSE(shown(kRouletteButton)) << "hidden during the training";
  EXPECT_FALSE(shown(kChestButton));
  // No scene reload and no frame in between: the buttons must follow from the stage change itself.
  Training::Tutorial::SetStage(Training::TrainingMainStage::TrainingFinish);
  EXPECT_TRUE(shown(kRouletteButton)) << "checked again when the stage changes";
  EXPECT_TRUE(shown(kChestButton)) << "the first check of a server day allows an ad chest";
}

TEST_F(GarageAdsTest, AWatchedVideoSpinsTheWheelOntoTheColourDrawnAndCreditsItsCoins) {
  Training::Tutorial::SetStage(Training::TrainingMainStage::TrainingFinish);
  LoadGarage();
  testsupport::StartLocalAds();
  AdsRoulettePanel* panel = OpenRoulette();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->MaxTurns(), 3);
  // Read before the video, as the base for both later comparisons: unchanged during the spin,
  // raised by the prize after it.
  const int coins = DataTransfer::UserData::Coins;
  ASSERT_TRUE(ClickIn(*panel, "Main/ButtonAds"));
  EXPECT_FALSE(panel->IsRolling()) << "nothing turns before the video's reward";
  testsupport::PlayVideo([this] { world.Step(); });
  ASSERT_TRUE(panel->IsRolling());
  EXPECT_FALSE(ClickIn(*panel, "Main/ButtonClose")) << "the controls are hidden while the wheel turns";
  // Calls the panel directly, past the hidden button, to show that the panel itself refuses to
  // close.
  panel->Close();
  world.Step();
  ASSERT_TRUE(Roulette()) << "closing during a spin is ignored";
  EXPECT_EQ(DataTransfer::UserData::Coins, coins) << "no coins before the wheel stops";
  // The frame limit turns a wheel that never stops into a failed check instead of an endless loop.
  for (int i = 0; i < 600 && panel->IsRolling(); ++i) world.Step();
  ASSERT_FALSE(panel->IsRolling());
  // The colour is drawn at random, so the expected prize is looked up from the drawn colour and
  // not written as a number.
  EXPECT_EQ(DataTransfer::UserData::Coins, coins + panel->PrizeFor(panel->NeededElement));
  EXPECT_EQ(panel->PlayerTurns(), 1);
  // A sector of the colour drawn rests within a degree of the pointer.
  int under = 0;
  for (auto* element : panel->GetComponentsInChildren<AdsRoulette::AdsRouletteElement>()) {
    // Whole turns are taken out first: a wheel at 1050 degrees and a sector at 30 make 1080, which
    // is 0. A sector just short of the pointer reads near 360, hence the two bounds.
    const float at = std::fmod(panel->WheelAngle() + element->localAngle, 360.0f);
    if ((at < 1.0f || at > 359.0f) && element->elementType == panel->NeededElement) ++under;
  }
  EXPECT_EQ(under, 1);
}

TEST_F(GarageAdsTest, TheDailyLimitMakesTheButtonInertUntilTheNextServerDay) {
  Training::Tutorial::SetStage(Training::TrainingMainStage::TrainingFinish);
  // The stored number is the turns used, not those left, and it counts only together with a last
  // roll on the same server day. Both are written before the garage loads.
  platform::Storage::Protected().SetInt(AdsRoulettePanel::ConfigTurnsCountKey, 3);
  platform::Storage::Plain().SetString(AdsRoulettePanel::LastRollDateKey, "2026-12-28 09:00:00");
  LoadGarage();
  AdsRoulettePanel* panel = OpenRoulette();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->PlayerTurns(), 3);
  EXPECT_FALSE(ClickIn(*panel, "Main/ButtonAds")) << "no spin left today";
  ASSERT_TRUE(ClickIn(*panel, "Main/ButtonClose"));
  world.Step(3);
  // One second into the next day is enough. The panel is closed and opened again, as the new day
  // is looked for on opening.
  GetServerDateTime::dtm = DateTime(2026, 12, 29, 0, 0, 1);
  panel = OpenRoulette();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->PlayerTurns(), 0) << "a new server day";
}

TEST_F(GarageAdsTest, TheDrawTakesTheChancesAsConsecutiveShares) {
  Training::Tutorial::SetStage(Training::TrainingMainStage::TrainingFinish);
  LoadGarage();
  AdsRoulettePanel* panel = OpenRoulette();
  ASSERT_TRUE(panel);
  // The shares are 0 to 0.5 yellow, 0.5 to 0.8 blue and 0.8 to 1 red, each without its upper end.
  // A draw of exactly 1 lies in none of them and falls back to yellow.
  const std::pair<float, ElementType> cases[] = {
      {0.0f, ElementType::Yellow}, {0.49f, ElementType::Yellow}, {0.5f, ElementType::Blue},
      {0.8f, ElementType::Red},    {0.99f, ElementType::Red},    {1.0f, ElementType::Yellow}};
  for (const auto& [draw, type] : cases) EXPECT_EQ(panel->GetRandomElementType(draw), type) << draw;
}

}  // namespace
