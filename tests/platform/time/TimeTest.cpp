// The frame clock: scaled, capped game time and free-running real time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

// The time state sits behind static calls, so it is reset before and after each test. The manual
// clock moves just when a test advances it, which makes the expected times plain sums.
class TimeTest : public ::testing::Test {
 protected:
  TimeTest() : clock(std::make_shared<ManualClock>()) {
    Time::Reset();
    Time::SetClock(clock);
  }
  ~TimeTest() override { Time::Reset(); }
  // Plays one frame in the order the clock needs: time passes first, so BeginFrame takes the
  // seconds as the frame's delta, then the fixed steps are drained until none is due. The step
  // count adds up over the frames of a test.
  void Frame(double seconds) {
    clock->Advance(seconds);
    Time::BeginFrame();
    while (Time::BeginFixedStep()) ++fixedSteps;
    Time::EndFixedSteps();
  }
  std::shared_ptr<ManualClock> clock;
  int fixedSteps = 0;
};

TEST_F(TimeTest, ScaledGameTimeAndUnscaledRealTime) {
  Frame(0.1);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
  Time::SetTimeScale(0.5f);
  Frame(0.1);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
  // 0.1 at full scale plus 0.1 at half scale.
  EXPECT_FLOAT_EQ(Time::GameTime(), 0.15f);
  EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.2f);
  Time::SetTimeScale(0);
  Frame(1.0);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::GameTime(), 0.15f);
  clock->Advance(0.5);
  // The frames add up to 1.2 and the clock has moved 0.5 since; the unscaled time below stays at
  // what the last BeginFrame read.
  EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 1.7f) << "read live, between frames too";
  EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.2f);
  EXPECT_EQ(Time::FrameCount(), 3);
}

TEST_F(TimeTest, LongFramesAreCappedAndFixedStepsFollow) {
  Frame(5.0);
  EXPECT_NEAR(Time::DeltaTime(), 1.0f / 3.0f, 1e-6f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 5.0f);
  // The capped third of a second holds 16 whole steps of 0.02, which makes 0.32; the rest of about
  // 0.013 is too short for another.
  EXPECT_EQ(fixedSteps, 16);
  EXPECT_NEAR(Time::FixedTime(), 0.32f, 1e-5f);
  EXPECT_TRUE(Time::BeginFixedStep() == false && !Time::InFixedTimeStep());
}

TEST_F(TimeTest, InsideAFixedStepTimeReadsTheStep) {
  // Two steps of 0.02 leave 0.01 over; the next 0.02 makes 0.03, so one more step is due.
  Frame(0.05);
  clock->Advance(0.02);
  Time::BeginFrame();
  ASSERT_TRUE(Time::BeginFixedStep());
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
  EXPECT_NEAR(Time::GameTime(), Time::FixedTime(), 1e-7f);
  Time::EndFixedSteps();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
}

TEST_F(TimeTest, BadSettingsAreRefusedOrClamped) {
  LogCapture log;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Time::SetTimeScale(-2);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  Time::SetTimeScale(nan);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  Time::SetTimeScale(1000);
  EXPECT_EQ(Time::TimeScale(), 100.0f);
  Time::SetFixedDeltaTime(0);
  Time::SetFixedDeltaTime(nan);
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
  Time::SetMaximumDeltaTime(-1);
  EXPECT_NEAR(Time::MaximumDeltaTime(), 1.0f / 3.0f, 1e-6f);
  // One line for each of the six bad calls above.
  EXPECT_EQ(log.Lines().size(), 6u);
}

TEST_F(TimeTest, ANewClockContinuesRealTime) {
  Frame(1.0);
  auto other = std::make_shared<ManualClock>();
  other->Advance(500);
  Time::SetClock(other);
  // The new clock already reads 500, yet just what it gains from here on counts.
  EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 1.0f);
  other->Advance(0.25);
  Time::BeginFrame();
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
  clock->Advance(-3);  // a manual clock never runs backwards
  EXPECT_EQ(clock->Now(), 1.0);
}

}  // namespace
}  // namespace platform
