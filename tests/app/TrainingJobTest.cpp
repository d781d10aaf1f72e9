// The main job's training: a new player accepts the training question and plays the level
// through its lessons to the first offline match, all through the game's own panels.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <fmt/format.h>

#include "app/ClientOptions.h"
#include "app/ClientRuntime.h"

namespace {

TEST(TrainingJob, OptionsSayWhatGoesWithTheTraining) {
  EXPECT_TRUE(ParseClientOptions({"--training"}).options.training);
  EXPECT_EQ(ParseClientOptions({"--training", "--match", "arena"}).error, "--training plays alone (no --match or --build-map)");
}

// The data directory carries the process id, so test processes running side by side do not share
// one. It is emptied before the run as well as after it, because data left by an earlier run could
// make the player an old one.
TEST(TrainingJob, ANewPlayerPlaysTheTrainingToTheFirstOfflineMatch) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / fmt::format("client_training_{}", getpid());
  std::filesystem::remove_all(dir);
  ClientOptions options;
  options.unpaced = true;
  options.printAllLog = true;
  options.dataDir = dir.string();
  options.training = true;
  std::ostringstream out;
  {
    // The runtime lives in its own block, so it is destroyed before the log is copied and the
    // directory removed.
    ClientRuntime runtime(options, out);
    EXPECT_EQ(runtime.Run(), 0) << out.str();
  }
  const std::string text = out.str();
  std::filesystem::remove_all(dir);
  EXPECT_NE(text.find("player: answers yes to the training question"), std::string::npos) << text;
  EXPECT_NE(text.find("training: presses the wake button"), std::string::npos) << text;
  EXPECT_NE(text.find("player: confirms the name"), std::string::npos) << text;
  // The first two stages have to stand next to each other and in this order in one log line.
  EXPECT_NE(text.find("client: training: stages passed: 01_tutor_stand_up, 02_tutor_cat_food"), std::string::npos) << text;
  // These names are looked up one by one, so their order is not checked; the message names the
  // missing one.
  for (const char* stage : {"03_tutor_fridge_open", "name accepted", "04_tutor_talk_sergeant", "05_tutor_kill_target",
                            "06_tutor_boom_target", "07_tutor_door"}) {
    EXPECT_NE(text.find(stage), std::string::npos) << stage << "\n" << text;
  }
  EXPECT_NE(text.find("targets destroyed 6"), std::string::npos) << text;
  EXPECT_NE(text.find("first offline match on Wonderful_House"), std::string::npos) << text;
}

}  // namespace
