// The developer tools that act in normal play: the scene-load log that the start screen keeps
// for the whole run clears the in-battle flag when the garage loads.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/GameModules.h"
#include "core/startup/InternetCheckStep.h"
#include "platform/engine/TestWorld.h"
#include "platform/log/Log.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "rooms/ModeController.h"
#include "scenes/GameScenes.h"
#include "server/HostNameProbe.h"
#include "server/storage.h"
#include "tests/support/CleanRun.h"

namespace {

class NoNetwork final : public HostLookup {
 public:
  bool Begin(const std::string&) override { return true; }
  Status Poll() override { return Status::Failed; }
};

TEST(SceneLoadingLog, LoadingTheGarageAfterTheStartScreenClearsTheInBattleFlag) {
  std::optional<platform::TestWorld> world;
  world.emplace();
  platform::PlatformRuntime::Wire();
  GameModules::Installed().RegisterRun();
  InternetCheckStep::SetResolver([](const std::string&) { return true; });
  HostNameProbe::SetLookup(std::make_unique<NoNetwork>());
  ASSERT_TRUE(platform::SceneManager::LoadScene(GameScenes::Start));
  world->Step();

  ModeController::IsInBattle = true;
  platform::LogCapture log;
  ASSERT_TRUE(platform::SceneManager::LoadScene(storage::Scene::GARAGE_PLAYER));
  world->Step();
  EXPECT_FALSE(ModeController::IsInBattle);
  EXPECT_EQ(log.Count("<color=maroon><b>GaragePlayer scene loaded (in Single mode)</b></color>"), 1u);
  world.reset();
}

}  // namespace
