// The main job's story level: from the garage through the quick-battle panel and the mission
// menu into the level, its missions played with the keys and the mouse, and the finish screen
// read and left for the garage.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <fmt/format.h>

#include "app/ClientOptions.h"
#include "app/ClientRuntime.h"

namespace {

TEST(StoryJob, OptionsSayWhatGoesWithTheStory) {
  EXPECT_TRUE(ParseClientOptions({"--match", "story"}).error.empty());
  EXPECT_EQ(ParseClientOptions({"--match", "story", "--opponents", "1"}).error, "--match story plays alone");
}

TEST(StoryJob, ThePlayerPlaysTheMissionsAndReadsTheFinishScreen) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / fmt::format("client_story_{}", getpid());
  std::filesystem::remove_all(dir);
  ClientOptions options;
  options.unpaced = true;
  options.printAllLog = true;
  options.dataDir = dir.string();
  options.match = GameMode::Hamster_Invasion;
  std::ostringstream out;
  {
    ClientRuntime runtime(options, out);
    EXPECT_EQ(runtime.Run(), 0) << out.str();
  }
  const std::string text = out.str();
  std::filesystem::remove_all(dir);
  EXPECT_NE(text.find("Panel_Quick_Battle/ButtonMissions"), std::string::npos) << text;
  EXPECT_NE(text.find("SelectMissionPanel/ButtonStart"), std::string::npos) << text;
  EXPECT_NE(text.find("story: playing on Mission1"), std::string::npos) << text;
  EXPECT_NE(text.find("story: mission 1 "), std::string::npos) << "the first mission ends\n" << text;
  EXPECT_NE(text.find("story: the finish screen says"), std::string::npos) << text;
  EXPECT_NE(text.find("player: presses the finish screen's way back"), std::string::npos) << text;
  EXPECT_NE(text.find("client: story missions [1 "), std::string::npos) << text;
}

}  // namespace
