#include <gtest/gtest.h>

#include "core/Events.h"
#include "core/GetServerDateTime.h"
#include "core/CoreReset.h"
#include "platform/engine/TestWorld.h"
#include "platform/time/Time.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "server/TransferController.h"
#include "server/library/Settings.h"

namespace {

class ServerClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreReset::ResetAll();
    DAL::Settings::SetWebHost("http://game.test/");
    clock = GetServerDateTime::Instance().Get();
    Events::waitServerTime.Add(Listener<>(ListenerKey::Slot(this, 0), [this] { ++received; }));
    world.Step();
  }
  void TearDown() override { CoreReset::ResetAll(); }

  TransferController& Transfer() { return TransferController::Instance(); }

  platform::TestWorld world{0.5};
  GetServerDateTime* clock = nullptr;
  int received = 0;
};

TEST_F(ServerClockTest, AReplySetsTheClockWhichThenStepsByRealTime) {
  clock->ForceServerTime();
  ASSERT_EQ(Transfer().Pending().size(), 1u);
  EXPECT_EQ(Transfer().Pending()[0]->method, "EmptyPost");
  EXPECT_EQ(Transfer().Pending()[0]->url, "http://game.test/api/time");
  EXPECT_EQ(Transfer().Pending()[0]->attempts, 50);

  Transfer().Answer("2024-03-07 18:05:09");
  world.StepWith(0);
  EXPECT_EQ(GetServerDateTime::dtm, DateTime(2024, 3, 7, 18, 5, 9));
  EXPECT_EQ(received, 1);

  // 0.5 and 1.0 s accumulated are not yet more than a second: the clock moves on the third.
  world.StepWith(0.5);
  world.StepWith(0.5);
  EXPECT_EQ(GetServerDateTime::dtm, DateTime(2024, 3, 7, 18, 5, 9));
  world.StepWith(0.5);
  EXPECT_EQ(GetServerDateTime::dtm, DateTime(2024, 3, 7, 18, 5, 10, 500));
  EXPECT_EQ(GetServerDateTime::DateForSQL(), "2024-03-07 18:05:10");
  EXPECT_EQ(clock->time, "2024-03-07 18:05:10");
}

TEST_F(ServerClockTest, ClockAdvancesByRealTimeWhateverTheTimeScale) {
  clock->ForceServerTime();
  Transfer().Answer("2024-03-07 23:59:59");
  world.StepWith(0);
  platform::Time::SetTimeScale(0);
  world.StepWith(0.4, 3);
  EXPECT_EQ(GetServerDateTime::dtm, DateTime(2024, 3, 8, 0, 0, 0, 200));
}

TEST_F(ServerClockTest, RepliesThatAreNotADateKeepTheClock) {
  struct Case {
    const char* reply;
    bool raised;
  };
  const Case cases[] = {{"", true}, {"07.03.2024 18:05:09", false}, {"<html>502</html>", false}, {" 2024-03-07 18:05:09", false}};
  clock->ForceServerTime();
  Transfer().Answer("2024-01-01 00:00:00");
  world.StepWith(0);
  for (const Case& c : cases) {
    received = 0;
    platform::LogCapture log;
    // Regaining focus asks again.
    platform::World::SendApplicationFocus(true);
    ASSERT_TRUE(Transfer().Answer(c.reply)) << c.reply;
    world.StepWith(0);
    EXPECT_EQ(GetServerDateTime::dtm, DateTime(2024, 1, 1)) << c.reply;
    EXPECT_EQ(received, c.raised ? 1 : 0) << c.reply;
    EXPECT_EQ(log.Contains("is not of the form"), !c.raised) << c.reply;
  }
}

TEST_F(ServerClockTest, AFailedRequestKeepsTheClockAndRaisesNothing) {
  clock->ForceServerTime();
  Transfer().Fail("HTTP/1.1 500 Internal Server Error");
  world.StepWith(0);
  EXPECT_EQ(GetServerDateTime::dtm, DateTime());
  EXPECT_EQ(received, 0);
}

TEST_F(ServerClockTest, EveryReplyReplacesTheClockEvenBackwards) {
  clock->ForceServerTime();
  Transfer().Answer("2024-03-07 18:05:09");
  world.StepWith(0);
  platform::World::SendApplicationFocus(true);
  Transfer().Answer("2023-01-01 00:00:00");
  world.StepWith(0);
  EXPECT_EQ(GetServerDateTime::dtm, DateTime(2023, 1, 1));
  EXPECT_EQ(received, 2);
}

TEST_F(ServerClockTest, BeforeItIsStartedTheClockNeitherMovesNorAsks) {
  world.StepWith(1.0, 5);
  platform::World::SendApplicationFocus(true);
  world.StepWith(0);
  EXPECT_EQ(GetServerDateTime::dtm, DateTime());
  EXPECT_TRUE(Transfer().Pending().empty());
}

}  // namespace
