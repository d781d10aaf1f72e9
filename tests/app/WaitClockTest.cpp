// The run's waits for the room service and the other processes: unpaced frames race game time
// ahead of them, so there a wait lasts as long as the slower of game and wall time.
#include <gtest/gtest.h>

#include <chrono>

#include "app/WaitClock.h"

namespace {

using namespace std::chrono_literals;

TEST(WaitClockTest, UnpacedAWaitIsTheSlowerOfGameAndWallTime) {
  const auto start = std::chrono::steady_clock::time_point{} + 1000s;
  const WaitClock since{10.0, start};
  struct Case {
    double gameNow;
    std::chrono::milliseconds wallWaited;
    bool unpaced;
    double seconds;
  };
  const Case cases[] = {
      // Unpaced, 90 game seconds pass in a third of a wall second: the room is not late yet.
      {100.0, 300ms, true, 0.3},
      {100.0, 300ms, false, 90.0},
      // A slow unpaced frame (or a paced run that lags) counts its game time.
      {12.0, 5000ms, true, 2.0},
      {12.0, 5000ms, false, 2.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(since.SecondsAt(c.gameNow, start + c.wallWaited, c.unpaced), c.seconds)
        << c.gameNow << " " << c.wallWaited.count() << " " << c.unpaced;
  }
}

}  // namespace
