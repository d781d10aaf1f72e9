// The VIP road end to end against the embedded peers: a new player opens the VIP panel from
// the garage's widget, buys the first product through the local store, the new end reaches the
// game server in ticks, and the next start reads it back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "app/ClientRuntime.h"
#include "rewards/VipController.h"
#include "tests/support/CleanRun.h"

namespace {

struct VipRun {
  int exitCode = -1;
  std::string log;
  std::vector<peers::RecordedForm> forms;
  DateTime end;

  bool Has(const std::string& text) const { return log.find(text) != std::string::npos; }
};

class VipJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          fmt::format("client_vip_{}_{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
    std::filesystem::remove_all(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  VipRun RunClient(bool vip) {
    ClientOptions options;
    options.unpaced = true;
    options.printAllLog = true;
    options.dataDir = dir.string();
    options.vip = vip;
    std::ostringstream out;
    VipRun run;
    {
      ClientRuntime runtime(options, out);
      run.exitCode = runtime.Run();
      if (auto* server = runtime.Peers().GameServer()) run.forms = server->RecordedForms();
      run.end = VipController::Instance().VipEndTime();
    }
    run.log = out.str();
    return run;
  }

  std::filesystem::path dir;
};

TEST_F(VipJobTest, ThePlayerBuysVipInItsPanelAndTheNextStartKeepsIt) {
  const VipRun first = RunClient(true);
  ASSERT_EQ(first.exitCode, 0) << first.log;
  EXPECT_TRUE(first.Has("player: vip: opens the VIP panel")) << first.log;
  EXPECT_TRUE(first.Has("client: vip: done, bought")) << first.log;
  EXPECT_TRUE(first.Has("VIP ends ")) << first.log;
  const auto write = std::find_if(first.forms.begin(), first.forms.end(),
                                  [](const auto& form) { return form.path == "api/Legacy/Vip/Set"; });
  ASSERT_NE(write, first.forms.end());
  EXPECT_NE(first.end, DateTime());

  const VipRun second = RunClient(false);
  ASSERT_EQ(second.exitCode, 0) << second.log;
  EXPECT_EQ(second.end, first.end) << "the end the purchase wrote is read back";
}

}  // namespace
