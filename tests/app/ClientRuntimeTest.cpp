#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/ClientRuntime.h"
#include "tests/support/CleanRun.h"

namespace {

// Named by the process too: another checkout's run of the same test shares /tmp.
std::filesystem::path FreshFolder(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

}  // namespace

TEST(ClientRuntime, RunsTheGivenFramesAndKeepsItsDataFolder) {
  const auto dir = FreshFolder("client_runtime_test");
  ClientOptions options;
  options.frames = 12;
  options.unpaced = true;
  options.dataDir = dir.string();
  std::ostringstream out;
  ClientRuntime runtime(options, out);
  EXPECT_EQ(runtime.Run(), 0);
  EXPECT_EQ(runtime.Summary().frames, 12);
  EXPECT_NEAR(runtime.Summary().gameSeconds, 12.0 / 60.0, 1e-4);
  EXPECT_NE(out.str().find("ran 12 frames"), std::string::npos) << out.str();
  long long sceneFrames = 0;
  for (const SceneFrameCost& scene : runtime.FramesByScene().Scenes()) sceneFrames += scene.frames;
  EXPECT_EQ(sceneFrames, 12);
  EXPECT_NE(out.str().find("client: scene "), std::string::npos) << out.str();
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db"));
  // The embedded game server keeps its accounts under the client's data folder.
  EXPECT_TRUE(std::filesystem::exists(dir / EmbeddedPeers::FolderName / "gameserver"));
  std::filesystem::remove_all(dir);
}

TEST(ClientRuntime, GameTimeLimitStopsTheRun) {
  const auto dir = FreshFolder("client_runtime_seconds");
  ClientOptions options;
  options.seconds = 0.5;
  options.unpaced = true;
  options.frameStep = 0.125;  // exact in binary, so the limit is met on the frame it names
  options.dataDir = dir.string();
  std::ostringstream out;
  ClientRuntime runtime(options, out);
  EXPECT_EQ(runtime.Run(), 0);
  EXPECT_EQ(runtime.Summary().frames, 4);
  std::filesystem::remove_all(dir);
}
