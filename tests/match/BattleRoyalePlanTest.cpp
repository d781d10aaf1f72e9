// The battle-royale schedule and zone plan: the wrapped room clock, the lobby countdown's
// moves, the drawing of the circles and the UFO line, and the plan text read from the room.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "core/ConfigLoader.h"
#include "core/CoreReset.h"
#include "match/battleroyale/BattleRoyaleScene.h"
#include "match/battleroyale/BattleRoyaleTimer.h"
#include "match/battleroyale/PlannedZoneReducing.h"
#include "match/battleroyale/StormController.h"

namespace {

using BattleRoyale::BattleRoyaleTimer;
using BattleRoyale::PlannedZoneReducing;
using BattleRoyale::StormController;
using BattleRoyale::ZoneCycles;
using Action = BattleRoyaleTimer::LobbyAction;

// The functions under test read static state, such as the config data and the map size, which
// outlives a single test. Resetting on both sides keeps one test's values out of the next.
class BattleRoyalePlanTest : public ::testing::Test {
 protected:
  void SetUp() override { CoreReset::ResetAll(); }
  void TearDown() override { CoreReset::ResetAll(); }
  // GetZoneCycles takes no steps as an argument, so a test has to store them under this key before
  // calling it.
  static void Steps(const std::string& json) { ConfigLoader::ConfigData()["ReducionData"] = json; }
};

// A room time below the second argument means the clock has passed 2^32 ms, so one full turn is
// added: 4294967.296 s, taken as 4294968. Thus 10 against 4294000 gives 4294978, while 50 against
// 50 has not wrapped.
TEST_F(BattleRoyalePlanTest, TheRoomClockWrapsAfterThirtyTwoBitsOfMilliseconds) {
  EXPECT_EQ(BattleRoyaleTimer::ServerTimeFrom(100.2, 50), 101);  // up to the next whole second
  EXPECT_EQ(BattleRoyaleTimer::ServerTimeFrom(50.0, 50), 50);
  EXPECT_EQ(BattleRoyaleTimer::ServerTimeFrom(10.0, 4294000), 10 + 4294968);
  // Zero is below 4294000 too, yet it is passed through as zero instead of gaining a turn.
  EXPECT_EQ(BattleRoyaleTimer::ServerTimeFrom(0.0, 4294000), 0) << "a clock not yet synchronised";
  EXPECT_DOUBLE_EQ(BattleRoyaleTimer::ServerTimeDoubleFrom(10.5, 4294000), 10.5 + 4294968.0);
  EXPECT_DOUBLE_EQ(BattleRoyaleTimer::ServerTimeDoubleFrom(100.2, 50), 100.2);
}

// DecideLobby works from the view alone, so no room or timer object is needed. Rows that differ in
// one value show what a decision hangs on: the same full room at 20 s gives StartIn15 for the
// master and Wait for another client, whereas Extend is also expected without the master flag.
TEST_F(BattleRoyalePlanTest, TheLobbyMovesTheStartByWhoIsThere) {
  struct Case {
    const char* what;
    BattleRoyaleTimer::LobbyView view;
    Action action;
    // Checked apart from the action, because Wait goes with an open room at 20 s and a closed one
    // at 10 s.
    bool open;
  };
  // left, in battle, players, max players, min players, master
  const Case cases[] = {
      {"20 s, full room, master", {20, 16, 16, 16, 2, true}, Action::StartIn15, true},
      {"20 s, full room, not master", {20, 16, 16, 16, 2, false}, Action::Wait, true},
      {"20 s, room not full", {20, 5, 5, 16, 2, true}, Action::Wait, true},
      {"10 s, everyone in battle", {10, 5, 5, 16, 2, true}, Action::StartIn3, false},
      {"10 s, one still loading", {10, 4, 5, 16, 2, true}, Action::Wait, false},
      {"3 s, everyone in battle", {3, 5, 5, 16, 2, true}, Action::Wait, false},
      {"10 s, too few", {10, 1, 1, 16, 2, false}, Action::Extend, true},
      {"4 s, too few", {4, 1, 1, 16, 2, true}, Action::Extend, true},
      {"3 s, too few: it starts anyway", {3, 1, 1, 16, 2, true}, Action::Wait, false},
      {"0 s", {0, 1, 1, 16, 2, true}, Action::Start, false},
      {"no player limit is never full", {20, 16, 16, 0, 2, true}, Action::Wait, true},
  };
  for (const Case& c : cases) {
    const auto step = BattleRoyaleTimer::DecideLobby(c.view);
    EXPECT_EQ(step.action, c.action) << c.what;
    EXPECT_EQ(step.open, c.open) << c.what;
  }
}

TEST_F(BattleRoyalePlanTest, NStepsGiveNPlusOneCirclesEachInsideTheLast) {
  Steps(R"([{"waitTime":60,"reduceTime":30,"radius":0.6,"damage":1},
            {"waitTime":20,"reduceTime":10,"radius":0.6,"damage":2},
            {"waitTime":5,"reduceTime":5,"radius":0.2,"damage":4}])");
  // Radii scale with the mean of the two sides, (1000 + 800) / 2 = 900, so a step radius of 0.6
  // becomes 540 and 0.2 becomes 180.
  StormController::mapSize = {1000.0f, 800.0f};
  // The circle positions are drawn at random, so the limits are checked over several draws; the
  // times and radii must come out the same in each.
  for (int draw = 0; draw < 20; ++draw) {
    const std::vector<ZoneCycles> circles = StormController::GetZoneCycles(1000, 40);
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_EQ(circles[0].timeToStartReduce, 1000 + 40 + 60);
    EXPECT_EQ(circles[0].timeToFinishReduce, 1130);
    // Each wait counts from the previous finish: 1130 + 20 = 1150, done at 1160; then 1160 + 5 =
    // 1165, done at 1170.
    EXPECT_EQ(circles[1].timeToStartReduce, 1150);
    EXPECT_EQ(circles[2].timeToFinishReduce, 1170);
    EXPECT_FLOAT_EQ(circles[0].radius, 0.6f * 900.0f);
    // The first circle may reach half its radius beyond the map edge.
    EXPECT_LE(std::abs(circles[0].plannedPosX), 500.0f - 270.0f);
    EXPECT_LE(std::abs(circles[0].plannedPosZ), 400.0f - 270.0f);
    // Equal radius: no room to move.
    EXPECT_FLOAT_EQ(circles[1].plannedPosX, circles[0].plannedPosX);
    EXPECT_FLOAT_EQ(circles[1].plannedPosZ, circles[0].plannedPosZ);
    // A circle lies inside another when the distance between centres plus the smaller radius does
    // not exceed the larger one. Here the centre may move by at most 540 - 180 = 360; the 0.01
    // absorbs float rounding.
    const float apart = std::hypot(circles[2].plannedPosX - circles[1].plannedPosX,
                                   circles[2].plannedPosZ - circles[1].plannedPosZ);
    EXPECT_LE(apart + circles[2].radius, circles[1].radius + 0.01f);
    // The extra circle is an empty record: the zone closes to radius 0 at the map's centre, and it
    // has no times of its own.
    const ZoneCycles& last = circles[3];
    EXPECT_EQ(last.radius, 0.0f);
    EXPECT_EQ(last.plannedPosX, 0.0f);
    EXPECT_EQ(last.timeToStartReduce, 0);
    EXPECT_EQ(last.timeToFinishReduce, 0);
  }
}

TEST_F(BattleRoyalePlanTest, AConfigurationWithoutStepsUsesOneDefaultStep) {
  for (const char* text : {"", "[]", "not json", R"([{"waitTime":"x"}])"}) {
    // The text goes in by both routes: GetZoneCycles reads it from the config, ParseReducionData
    // gets it directly. One default step gives two circles, the step's own and the closing one.
    Steps(text);
    const auto steps = BattleRoyale::ParseReducionData(text);
    ASSERT_EQ(steps.size(), 1u) << text;
    EXPECT_EQ(StormController::GetZoneCycles(0, 10).size(), 2u) << text;
  }
}

// This test sets no map size and relies on the 1000 by 1000 default, from which the half-axes are
// 0.65 * 1000 = 650.
TEST_F(BattleRoyalePlanTest, TheUfoLineIsMirroredThroughTheCentreAtItsHeight) {
  for (int draw = 0; draw < 20; ++draw) {
    const auto [from, to] = BattleRoyaleScene::SetupUfoPoints();
    EXPECT_FLOAT_EQ(from.y, 450.0f);
    EXPECT_FLOAT_EQ(to.y, 450.0f);
    EXPECT_FLOAT_EQ(to.x, -from.x);
    EXPECT_FLOAT_EQ(to.z, -from.z);
    // On the ellipse of half-axes 0.65 X and 0.65 Z: outside the 1000 × 1000 map.
    const float onEllipse = std::pow(from.x / 650.0f, 2.0f) + std::pow(from.z / 650.0f, 2.0f);
    EXPECT_NEAR(onEllipse, 1.0f, 1e-4f);
  }
}

// One bad value, such as a negative radius or a string for a coordinate, rejects the whole plan
// rather than just that field.
TEST_F(BattleRoyalePlanTest, PlanTextThatIsEmptyOrBrokenIsNoPlan) {
  for (const char* text : {"", "{", "null", "[1,2]", R"({"zoneCycles":[{"radius":-5}]})",
                           R"({"ufoPositionStart":{"x":"NaN"}})"}) {
    EXPECT_FALSE(PlannedZoneReducing::Parse(text).has_value()) << text;
  }
  // Absent fields, unlike bad ones, are accepted; the missing circle list is replaced by a single
  // empty circle.
  const auto bare = PlannedZoneReducing::Parse(R"({"timeStart":7})");
  ASSERT_TRUE(bare.has_value());
  ASSERT_EQ(bare->zoneCycles.size(), 1u) << "a plan without circles still closes";
  EXPECT_EQ(bare->zoneCycles[0].radius, 0.0f);

  PlannedZoneReducing plan;
  plan.timeStart = 4294000;
  plan.timeShowStorm = 4294060;
  // These fractions are exact in binary, so the trip through text cannot change them by rounding.
  plan.ufoPositionStart = {-120.5f, 450.0f, 611.25f};
  plan.ufoPositionEnd = {120.5f, 450.0f, -611.25f};
  plan.zoneCycles = {ZoneCycles{12.5f, -3.25f, 4294120, 4294180, 540.0f}, ZoneCycles{}};
  const auto back = PlannedZoneReducing::Parse(plan.ToJson());
  ASSERT_TRUE(back.has_value());
  // Comparing the two texts covers every field ToJson writes, but a field it left out would go
  // unnoticed; the checks below therefore read two values directly.
  EXPECT_EQ(back->ToJson(), plan.ToJson());
  EXPECT_EQ(back->zoneCycles[0].timeToFinishReduce, 4294180);
  EXPECT_FLOAT_EQ(back->ufoPositionStart.z, 611.25f);
}

}  // namespace
