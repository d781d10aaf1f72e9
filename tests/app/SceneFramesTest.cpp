#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/SceneFrames.h"

namespace {

struct Frame {
  const char* scene;
  double gameMs;
  double playerMs;
};

}  // namespace

// Start-up, the garage, a battle and the garage again: each scene keeps its own frames, its
// own mean and its own heaviest frame, and the garage's two stays are one entry.
TEST(SceneFrames, EachSceneKeepsItsOwnFramesMeanAndHeaviestFrame) {
  const Frame frames[] = {{"Start", 40.0, 0.5}, {"Garage", 1.0, 0.2}, {"Garage", 3.0, 0.2}, {"Map", 0.4, 0.1},
                          {"Map", 0.2, 0.9},    {"Map", 0.5, 0.1},    {"Garage", 2.0, 2.0}};
  SceneFrames costs;
  long long number = 0;
  for (const Frame& frame : frames) costs.Add(frame.scene, ++number, frame.gameMs / 1e3, frame.playerMs / 1e3);

  ASSERT_EQ(costs.Scenes().size(), 3u);
  EXPECT_EQ(costs.Scenes()[0].scene, "Start");
  EXPECT_EQ(costs.Scenes()[1].scene, "Garage");
  EXPECT_EQ(costs.Scenes()[2].scene, "Map");
  const SceneFrameCost* map = costs.Find("Map");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->frames, 3);
  EXPECT_NEAR(map->CpuSecondsPerFrame(), 2.2e-3 / 3, 1e-9);
  EXPECT_NEAR(map->playerCpuSeconds, 1.1e-3, 1e-9);
  // The heaviest frame counts the player's part too: frame 5 (1.1 ms), not frame 6 (0.5 ms of game).
  EXPECT_EQ(map->heaviestFrame, 5);
  const SceneFrameCost* garage = costs.Find("Garage");
  ASSERT_NE(garage, nullptr);
  EXPECT_EQ(garage->frames, 3);
  EXPECT_EQ(garage->heaviestFrame, 7);
  EXPECT_EQ(costs.Find("Finish"), nullptr);

  std::ostringstream out;
  costs.Print(out);
  EXPECT_NE(out.str().find("client: scene Map: 3 frames, main-thread CPU 733 us a frame (game 367, scripted player 367), "
                           "heaviest frame 5 (1.10 ms)\n"),
            std::string::npos)
      << out.str();
}
