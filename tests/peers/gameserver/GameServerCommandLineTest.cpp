#include <gtest/gtest.h>

#include <vector>

#include "peers/gameserver/GameServerCommandLine.h"

namespace peers {
namespace {

GameServerCommandLine Parse(std::vector<std::string_view> args) { return GameServerCommandLine::Parse(args); }

TEST(GameServerCommandLineTest, AcceptsPortDataDirAndHelp) {
  auto defaults = Parse({});
  EXPECT_TRUE(defaults.error.empty());
  EXPECT_EQ(defaults.options.port, 0);
  EXPECT_EQ(defaults.options.host, "127.0.0.1");
  EXPECT_TRUE(defaults.options.dataDir.empty());

  auto full = Parse({"--port", "3111", "--data-dir=/tmp/gs"});
  EXPECT_TRUE(full.error.empty()) << full.error;
  EXPECT_EQ(full.options.port, 3111);
  EXPECT_EQ(full.options.dataDir, "/tmp/gs");
  EXPECT_EQ(Parse({"--port=65535"}).options.port, 65535);
  EXPECT_TRUE(Parse({"--help"}).showHelp);
}

TEST(GameServerCommandLineTest, RejectsBadArgumentsWithAReason) {
  struct Case {
    std::vector<std::string_view> args;
    const char* reason;
  };
  const Case cases[] = {
      {{"--port"}, "needs a value"},
      {{"--port", "-1"}, "0 to 65535"},
      {{"--port", "65536"}, "0 to 65535"},
      {{"--port", "80x"}, "0 to 65535"},
      {{"--port="}, "0 to 65535"},
      {{"--data-dir="}, "needs a folder"},
      {{"--verbose"}, "unknown option '--verbose'"},
      {{"3111"}, "unknown option"},
  };
  for (const auto& c : cases) {
    auto result = Parse(c.args);
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.args[0] << ": " << result.error;
  }
}

}  // namespace
}  // namespace peers
