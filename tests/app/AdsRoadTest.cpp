// The main job's ads road and analytics record, end to end on the embedded services: a new
// player reaches the garage, presses the roulette button, watches the rewarded video on the local
// mediation service and is credited the coins of the colour won; the run reports what it sent to
// analytics and writes every event as a JSON line. A second run of the same player is no first
// start any more.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/ClientRuntime.h"
#include "tests/support/CleanRun.h"

namespace {

class AdsRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / fmt::format("client_ads_{}", getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string RunClient(bool ads, int& exitCode) {
    ClientOptions options;
    options.unpaced = true;
    options.dataDir = (dir / "data").string();
    options.ads = ads;
    options.analyticsOut = (dir / "analytics.jsonl").string();
    std::ostringstream out;
    {
      ClientRuntime runtime(options, out);
      exitCode = runtime.Run();
    }
    return out.str();
  }

  std::vector<nlohmann::json> Record() const {
    std::vector<nlohmann::json> lines;
    std::ifstream file(dir / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  std::filesystem::path dir;
};

TEST_F(AdsRoadTest, TheRouletteSpinsAfterAWatchedVideoAndTheRunReportsItsAnalytics) {
  int exitCode = -1;
  const std::string log = RunClient(true, exitCode);
  ASSERT_EQ(exitCode, 0) << log;
  const size_t report = log.find("client: ads: roulette spun after a rewarded video");
  ASSERT_NE(report, std::string::npos) << log;
  const std::string line = log.substr(report, log.find('\n', report) - report);
  EXPECT_NE(line.find("coins 300 -> "), std::string::npos) << "the daily gift's first day came before: " << line;
  EXPECT_EQ(line.find("(+0)"), std::string::npos) << "coins were credited: " << line;
  EXPECT_NE(log.find("client: analytics: "), std::string::npos);
  EXPECT_NE(log.find("video_ads_watch 1"), std::string::npos) << log;

  const std::vector<nlohmann::json> record = Record();
  size_t technical = 0, watched = 0, impressions = 0;
  for (const nlohmann::json& event : record) {
    if (event["sink"] != "product") continue;
    if (event["name"] == "technical") {
      ++technical;
      EXPECT_EQ(event["parameters"]["first_start"], "1") << "the very first start";
    }
    if (event["name"] == "video_ads_watch") {
      ++watched;
      EXPECT_EQ(event["parameters"]["placement"], "free_currency");
      EXPECT_EQ(event["parameters"]["result"], "watched");
    }
    if (event["name"] == "ad_impression") ++impressions;
  }
  EXPECT_GT(technical, 10u) << "the start-up steps after the analytics step";
  EXPECT_EQ(watched, 1u);
  EXPECT_EQ(impressions, 1u);

  // The same player again, without the road: no first start any more.
  const std::string again = RunClient(false, exitCode);
  ASSERT_EQ(exitCode, 0) << again;
  for (const nlohmann::json& event : Record()) {
    if (event["name"] == "technical") {
      EXPECT_EQ(event["parameters"]["first_start"], "0");
    }
  }
}

}  // namespace
