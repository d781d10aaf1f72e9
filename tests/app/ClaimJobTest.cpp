// The claim road end to end against the embedded peers: a new player opens the task list from
// the garage, follows the web task's link, takes every ready reward, taps through each reveal,
// and the next start loads the balances the grants left.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "app/ClientRuntime.h"
#include "server/userdata/UserData.h"
#include "tests/support/CleanRun.h"

namespace {

struct ClaimRun {
  int exitCode = -1;
  std::string log;
  std::vector<peers::RecordedForm> forms;
  int coins = 0, gems = 0;

  bool Has(const std::string& text) const { return log.find(text) != std::string::npos; }
  size_t FormsTo(std::string_view path) const {
    return static_cast<size_t>(std::count_if(forms.begin(), forms.end(), [&](const auto& f) { return f.path == path; }));
  }
};

class ClaimJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          fmt::format("client_claim_{}_{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
    std::filesystem::remove_all(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  ClaimRun RunClient(bool claim) {
    ClientOptions options;
    options.unpaced = true;
    options.printAllLog = true;
    options.dataDir = dir.string();
    options.claim = claim;
    std::ostringstream out;
    ClaimRun run;
    {
      ClientRuntime runtime(options, out);
      run.exitCode = runtime.Run();
      if (auto* server = runtime.Peers().GameServer()) run.forms = server->RecordedForms();
      run.coins = DataTransfer::UserData::Coins;
      run.gems = DataTransfer::UserData::Energy;
    }
    run.log = out.str();
    return run;
  }

  std::filesystem::path dir;
};

TEST_F(ClaimJobTest, ThePlayerTakesTheReadyRewardsThroughTheTaskListAndTheNextStartKeepsThem) {
  const ClaimRun first = RunClient(true);
  ASSERT_EQ(first.exitCode, 0) << first.log;
  EXPECT_TRUE(first.Has("player: claim: opens the task list")) << first.log;
  EXPECT_TRUE(first.Has("player: claim: follows the link of Main_5")) << first.log;
  EXPECT_TRUE(first.Has("player: claim: takes the reward of Marathon_1")) << first.log;
  EXPECT_TRUE(first.Has("player: claim: takes the reward of Main_5")) << first.log;
  EXPECT_TRUE(first.Has("player: claim: opens the chests")) << first.log;
  EXPECT_TRUE(first.Has("client: claim: chest: rare chest opened with a rewarded ad, 3 prize(s)")) << first.log
      << "no keys yet: the day's first ad opening";
  EXPECT_TRUE(first.Has("client: claim: chest prize")) << first.log;
  EXPECT_TRUE(first.Has("client: claim: done")) << first.log;
  EXPECT_TRUE(first.Has("client: claim: prize")) << first.log;
  EXPECT_TRUE(first.Has("client: claim: after")) << first.log;
  // The first garage visit's daily gift (day 1 of the shipped days: 300 coins), taken on its
  // pack details menu; no achievement on a desktop build.
  EXPECT_TRUE(first.Has("player: takes the daily gift")) << first.log;
  EXPECT_TRUE(first.Has("client: claim: daily gift \"Daily gift: day 1\": ")) << first.log;
  EXPECT_TRUE(first.Has("x300")) << first.log;
  EXPECT_TRUE(first.Has("client: claim: achievements unlocked in the run: none")) << first.log;
  // The marathon's first day pays 500 coins and the web task 50 gems; both reach the server.
  EXPECT_GE(first.FormsTo("api/Legacy/UserData/Num/Set"), 2u);

  const ClaimRun second = RunClient(false);
  ASSERT_EQ(second.exitCode, 0) << second.log;
  EXPECT_EQ(second.coins, first.coins) << "the coins the claim left are loaded";
  EXPECT_EQ(second.gems, first.gems) << "the gems the claim left are loaded";
}

}  // namespace
