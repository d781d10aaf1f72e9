// What the scenes carry as the client builds them: the start screen with the shipped texts
// and the settings defaults, the garage with its connectivity watch.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/GameSettings.h"
#include "core/GameModules.h"
#include "core/LocalizationDownloader.h"
#include "core/startup/GameStartController.h"
#include "core/startup/InternetCheckStep.h"
#include "core/startup/LoadingProgressBar.h"
#include "platform/engine/TestWorld.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "scenes/GameScenes.h"
#include "server/HostNameProbe.h"
#include "server/PingController.h"
#include "server/storage.h"
#include "tests/support/CleanRun.h"

namespace {

// A resolver that never reaches its host: no network.
class NoNetwork final : public HostLookup {
 public:
  bool Begin(const std::string&) override { return true; }
  Status Poll() override { return Status::Failed; }
};

class GameScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.emplace();
    platform::PlatformRuntime::Wire();
    GameModules::Installed().RegisterRun();
  }
  void TearDown() override {
    world.reset();
  }

  std::optional<platform::TestWorld> world;
};

TEST_F(GameScenesTest, TheStartScreenShowsTheShippedTextsAndWritesTheSettingsDefaults) {
  InternetCheckStep::SetResolver([](const std::string&) { return true; });
  ASSERT_TRUE(platform::SceneManager::LoadScene(GameScenes::Start));
  world->Step();
  auto* controller = platform::Object::FindObjectOfType<GameStartController>();
  ASSERT_NE(controller, nullptr);

  // Tips are made while the list is built, before any download: texts, not keys.
  const std::string story = LoadingProgressBar::StoryFor(1);
  EXPECT_TRUE(story.starts_with("Loading 1: ")) << story;
  EXPECT_EQ(story.find("07"), std::string::npos) << story;
  EXPECT_EQ(platform::Localization::Language(), "English");

  controller->SetPlayerIdLabel(4211);
  EXPECT_EQ(controller->playerIdLabel->Text(), "Your ID: 4211");

  // The settings component ran at its creation: screen size and a first-run quality.
  platform::KeyValueStore& prefs = platform::Storage::Protected();
  EXPECT_TRUE(prefs.HasKey("MaxResolution"));
  EXPECT_TRUE(prefs.HasKey("EffectsQuality"));
}

TEST_F(GameScenesTest, LocalLocalizationReadsTheShippedTexts) {
  GameSettings::IsLocalLocalizationEnabled = true;
  LocalizationDownloader downloader;
  downloader.Init();
  EXPECT_TRUE(platform::Localization::HasLoadFunction());
  EXPECT_EQ(platform::Localization::Get("1245"), "Loading");
  EXPECT_EQ(platform::Localization::Get("0355"), "Your ID");
}

TEST_F(GameScenesTest, TheGarageWatchShowsItsWindowOverTheMainPanelWhenTheConnectionIsLost) {
  HostNameProbe::SetLookup(std::make_unique<NoNetwork>());
  ASSERT_TRUE(platform::SceneManager::LoadScene(storage::Scene::GARAGE_PLAYER));
  world->Step();
  auto* watch = platform::Object::FindObjectOfType<PingController>();
  ASSERT_NE(watch, nullptr);
  world->RunFor(5.2);
  ASSERT_TRUE(watch->windowMessage);
  EXPECT_EQ(watch->windowMessage->GetTransform().Parent()->Name(), PingController::PANEL_NAME);
  ASSERT_TRUE(watch->textMessage);
  world->RunFor(2.05);
  EXPECT_EQ(watch->textMessage->Text(), "..");
}

}  // namespace
