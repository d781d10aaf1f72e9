// The garage scene: reached through the loading scene, it runs the garage's automatic
// panels in turn, each once no panel is open, and hides the banner at the end.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "ads/AdsBannerDisplayer.h"
#include "ads/AdsManager.h"
#include "bots/training/Tutorial.h"
#include "core/ConfigLoader.h"
#include "core/GameModules.h"
#include "core/loading/LevelLoader.h"
#include "core/ServiceCallLog.h"
#include "platform/engine/TestWorld.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UI.h"
#include "rewards/OffersManager.h"
#include "scenes/GameScenes.h"
#include "server/PingController.h"
#include "server/storage.h"
#include "tests/support/CleanRun.h"
#include "tests/support/GamesServicePrompt.h"
#include "platform/services/ServiceCalls.h"
#include "tasks/SoftTaskController.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"
#include "ui/QuestionPanel.h"
#include "ui/TaskPanel.h"

namespace {

// The task panel's turn opens nothing here: no marathon day is new (see the last test).
const std::vector<std::string> chain = {"EnterNamePanel.Open",
                                        "OffersManager.AutoOpenPanel",
                                        "NewsController.OpenNewsPanel",
                                        "SocialServicePanelController.CheckPlayerIsConnectedToServices"};
// The banner's ad service: counts what the banner rules tell it.
class BannerService : public MockAdsManager {
 public:
  void HideBanner() override { ++hides; }
  bool IsLoadedBanner() const override { return true; }
  int hides = 0;
};

class GarageSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.emplace();
    platform::PlatformRuntime::Wire();
    PingController::checkHost = "localhost";  // the garage's watch stays off the network
    GameModules::Installed().RegisterRun();
    platform::SceneManager::RegisterScene("Blank", 9, [](platform::Scene&) {});
    platform::SceneManager::LoadScene("Blank");
    world->Step();
    // A player the banner rules take: the chain's end hides the banner at its service.
    for (const auto& [key, value] : {std::pair{"BannerAdsEnable", "1"}, {"DayStartShowingBanner", "-1000000"},
                                     {"DaysAfterDonateToShowAds", "-1000000"}})
      ConfigLoader::ConfigData()[key] = value;
    AdsBannerDisplayer::Init(banner);
    SoftTaskController::Instance().newMarathonDay = false;
    // The chain's last turn, the games-service prompt, opens nothing today.
    testsupport::GamesServicePromptShownToday();
  }
  size_t BannerHides() const { return static_cast<size_t>(banner->hides); }
  void TearDown() override {
    world.reset();
  }

  // The chain's calls, in the order they were made.
  static std::vector<std::string> ChainCalls() {
    std::vector<std::string> calls;
    for (const std::string& call : ServiceCallLog::Calls()) {
      for (const std::string& step : chain) {
        if (call == step) calls.push_back(call);
      }
    }
    return calls;
  }

  void LoadGarage() {
    LevelLoader::LoadLevel(storage::Scene::GARAGE_PLAYER);
    for (int i = 0; i < 30 && LevelLoader::IsLoading(); ++i) world->Step();
    ASSERT_EQ(platform::SceneManager::GetActiveScene().Name(), storage::Scene::GARAGE_PLAYER);
  }

  std::optional<platform::TestWorld> world;
  std::shared_ptr<BannerService> banner = std::make_shared<BannerService>();
};

TEST_F(GarageSceneTest, TheAutomaticPanelsGetTheirChanceInTurnAndTheBannerIsHidden) {
  Training::Tutorial::IsEnterNameNeeded = true;
  LoadGarage();
  world->Step(12);
  // The name entry is open and holds the rest until the player has answered it.
  EXPECT_EQ(ChainCalls(), std::vector<std::string>{"EnterNamePanel.Open"});
  ASSERT_EQ(MenuEvents::Requests().size(), 1u);
  EXPECT_EQ(MenuEvents::Requests()[0].type, MenuType::EnterName);
  const std::string panel = "GarageUI/MenuController/Container/Panel_EnterName/";
  ASSERT_TRUE(platform::UI::Type(panel + "InputName", "Rex"));
  ASSERT_TRUE(platform::UI::Click(panel + "ButtonOk"));
  world->Step(12);
  EXPECT_EQ(ChainCalls(), chain);
  EXPECT_EQ(BannerHides(), 3u) << "the name entry's opening and closing, then the chain's end";
  EXPECT_EQ(OffersManager::GarageLoads(), 1);
}

TEST_F(GarageSceneTest, AnOpenPanelHoldsTheRestOfTheChainUntilItCloses) {
  // A dialog opened by other code as the garage shows.
  platform::SceneManager::SceneLoaded().Add([](platform::Scene scene, platform::LoadSceneMode) {
    if (scene.Name() == storage::Scene::GARAGE_PLAYER) QuestionPanel::Show("Other", "", "", nullptr, nullptr);
  });
  LoadGarage();
  EXPECT_EQ(MenuController::Instance()->OpenedMenuCount(), 1);
  world->Step(10);
  EXPECT_TRUE(ChainCalls().empty());

  ASSERT_TRUE(platform::UI::Click("GarageUI/MenuController/Container/Panel_Question/ButtonNo"));
  world->Step(10);
  // No name is needed: the name entry opens nothing and leaves no record.
  EXPECT_EQ(ChainCalls(), std::vector<std::string>(chain.begin() + 1, chain.end()));
}

TEST_F(GarageSceneTest, EveryGarageLoadRunsTheChainAgainButTheNameIsAskedOnlyWhileNeeded) {
  LoadGarage();
  world->Step(12);
  LoadGarage();
  world->Step(12);
  EXPECT_EQ(BannerHides(), 2u);
  EXPECT_EQ(ServiceCallLog::Count("EnterNamePanel.Open"), 0u);
  EXPECT_TRUE(MenuEvents::Requests().empty());
}

TEST_F(GarageSceneTest, ANewMarathonDayOpensTheTaskPanelOnItsTabOncePerRun) {
  SoftTaskController::Instance().newMarathonDay = true;
  LoadGarage();
  world->Step(12);
  ASSERT_EQ(MenuEvents::Requests().size(), 1u);
  EXPECT_EQ(MenuEvents::Requests()[0].type, MenuType::TaskPanel);
  ASSERT_TRUE(MenuEvents::Requests()[0].params && MenuEvents::Requests()[0].params->Parameters);
  EXPECT_EQ(std::any_cast<TaskPanel::TaskState>(MenuEvents::Requests()[0].params->Parameters->at(0)),
            TaskPanel::TaskState::Marathon);
  auto* panel = platform::Object::FindObjectOfType<TaskPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->State(), TaskPanel::TaskState::Marathon);
  panel->Close();
  world->Step(12);
  LoadGarage();
  world->Step(12);
  EXPECT_EQ(MenuEvents::Requests().size(), 1u) << "the next garage visit of the run opens nothing";
}

}  // namespace
