/*
 * Checks the random generator against fixed sequences, a reference output, and bounds and averages
 * over many draws. Every generator drawn from has a fixed seed or state, so those checks come out
 * the same on each run; only the clock seed comparison depends on time. Draw order matters
 * throughout, since each draw moves the state on and an extra call shifts every later value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/random/Random.h"

namespace platform {
namespace {

TEST(RandomTest, FixedSeedGivesTheRecordedSequence) {
  // Recorded once; a change here changes every seeded game sequence.
  Random random(42);
  std::vector<uint32_t> first;
  for (int i = 0; i < 4; ++i) first.push_back(random.NextUInt());
  EXPECT_EQ(first, (std::vector<uint32_t>{1776835114u, 4165204688u, 17111135u, 2317295270u}));
  Random ranges(7);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(ranges.Range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{41, 36, 69, 83, 48, 24}));
  // Drawn after the six ranges, so it also changes if a range starts using up a different number
  // of draws.
  EXPECT_EQ(ranges.Value(), 0.774889708f);
}

TEST(RandomTest, GeneratorMatchesTheXoshiro128StarStarReference) {
  Random random(0);
  // Setting the state directly keeps seeding out of the check. The first output comes from the
  // second word: 2 * 5 = 10, rotated left by 7 is 1280, times 9 is 11520. The step then turns that
  // word into 0, hence the second output.
  random.SetState({1, 2, 3, 4});
  std::vector<uint32_t> values;
  for (int i = 0; i < 10; ++i) values.push_back(random.NextUInt());
  EXPECT_EQ(values, (std::vector<uint32_t>{11520u, 0u, 5927040u, 70819200u, 2031721883u, 1637235492u, 1287239034u,
                                           3734860849u, 3729100597u, 4258142804u}));
}

TEST(RandomTest, InstancesAreIndependentAndStateRestores) {
  Random a(1), b(1), other(2);
  EXPECT_EQ(a.NextUInt(), b.NextUInt());
  EXPECT_NE(Random(1).NextUInt(), other.NextUInt());
  Random::State saved = a.GetState();
  uint32_t next = a.NextUInt();
  b.NextUInt();  // drawing from b does not move a
  a.SetState(saved);
  EXPECT_EQ(a.NextUInt(), next);
  a.InitState(1);
  EXPECT_EQ(a.NextUInt(), Random(1).NextUInt());
  Random zero(3);
  zero.SetState({});
  // This generator would repeat 0 for ever from an all-zero state. One draw may rightly be 0, so
  // two are combined.
  EXPECT_NE(zero.NextUInt() | zero.NextUInt(), 0u);
}

TEST(RandomTest, GlobalInstanceReseeds) {
  Random::Global().InitState(99);
  uint32_t first = Random::Global().NextUInt();
  Random::Global().InitState(99);
  EXPECT_EQ(Random::Global().NextUInt(), first);
  EXPECT_NE(Random::ClockSeed(), Random::ClockSeed());
}

TEST(RandomTest, RangesStayInBounds) {
  Random random(5);
  struct Case {
    int min, max;
  };
  // The widest case spans 4294967295 values, more than an int can hold; the last can yield only
  // INT32_MAX - 1.
  for (Case c : {Case{0, 1}, Case{-3, 3}, Case{10, 13}, Case{INT32_MIN, INT32_MAX}, Case{INT32_MAX - 1, INT32_MAX}}) {
    for (int i = 0; i < 2000; ++i) {
      int value = random.Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
    }
  }
  // An empty or reversed range gives back its first bound.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, -5), 5);
  std::vector<int> seen(6, 0);
  for (int i = 0; i < 6000; ++i) ++seen[random.Range(0, 6)];
  for (int count : seen) EXPECT_NEAR(count, 1000, 150);
  for (int i = 0; i < 2000; ++i) {
    float f = random.Range(-2.0f, 3.0f);
    ASSERT_GE(f, -2.0f);
    // Float ranges may return their upper bound, int ranges may not.
    ASSERT_LE(f, 3.0f);
    float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
  EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, UnitShapes) {
  Random random(11);
  double sumX = 0;
  for (int i = 0; i < 2000; ++i) {
    glm::vec2 disc = random.InsideUnitCircle();
    ASSERT_LE(disc.x * disc.x + disc.y * disc.y, 1.0f);
    glm::vec3 ball = random.InsideUnitSphere();
    ASSERT_LE(ball.x * ball.x + ball.y * ball.y + ball.z * ball.z, 1.0f);
    glm::vec3 surface = random.OnUnitSphere();
    ASSERT_NEAR(std::sqrt(surface.x * surface.x + surface.y * surface.y + surface.z * surface.z), 1.0f, 1e-5f);
    sumX += surface.x;
  }
  EXPECT_NEAR(sumX / 2000, 0.0, 0.05);
}

}  // namespace
}  // namespace platform
