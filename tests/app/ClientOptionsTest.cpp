#include <gtest/gtest.h>

#include "app/ClientOptions.h"

TEST(ClientOptions, ParsesEveryOption) {
  auto r = ParseClientOptions({"--frames", "120", "--seconds", "2.5", "--realtime", "--data-dir", "/tmp/x", "--log",
                               "--frame-step", "0.02"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(*r.options.frames, 120);
  EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
  EXPECT_TRUE(r.options.realtime);
  EXPECT_TRUE(r.options.printAllLog);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_DOUBLE_EQ(r.options.frameStep, 0.02);
}

TEST(ClientOptions, BadInputGivesAClearError) {
  struct Case {
    std::vector<std::string> args;
    std::string errorFragment;
  };
  const Case cases[] = {
      {{"--frames"}, "needs a value"},
      {{"--frames", "ten"}, "positive whole number"},
      {{"--frames", "-3"}, "positive whole number"},
      {{"--frames", "99999999999999999999999"}, "positive whole number"},
      {{"--seconds", "nan"}, "positive number"},
      {{"--seconds", "0"}, "positive number"},
      {{"--data-dir", ""}, "needs a folder"},
      {{"--bogus"}, "unknown option '--bogus'"},
  };
  for (const auto& c : cases) {
    auto r = ParseClientOptions(c.args);
    EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << c.args[0] << " -> " << r.error;
  }
}
