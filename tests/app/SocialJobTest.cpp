// The main job's social road with one opponent: lines in the public channel both ways, a friend
// invite accepted, private lines that each side sees come back and arrive, a party invite
// answered yes, and the member following the leader into the leader's room.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "app/ClientOptions.h"
#include "app/ClientRuntime.h"
#include "app/SocialRoad.h"

namespace {

std::string ClientExecutable() {
  std::error_code error;
  for (auto dir = std::filesystem::read_symlink("/proc/self/exe", error).parent_path(); !dir.empty();
       dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "app" / "client")) return (dir / "app" / "client").string();
    if (dir == dir.root_path()) break;
  }
  return {};
}

class SocialJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          fmt::format("client_social_{}_{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string OpponentLog() const {
    std::ifstream log(dir / ClientRuntime::OpponentsFolder / "1" / "client.log");
    return std::string((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  }

  // Both sides' chat lines and the party of two, as the leader's report prints them.
  void ExpectChatAndParty(const std::string& report) {
    const std::string prefix = SocialRoad::kLinePrefix;
    // Each side saw its own public line and the other's (the leader greets until answered).
    for (const char* side : {"leader", "member"}) {
      for (const char* text : {"|Hello from Rookie", "|Hello from Rival1"}) {
        EXPECT_TRUE(std::regex_search(report, std::regex(prefix + side + " saw public line [0-9]+\\" + text)))
            << side << " " << text << "\n" << report;
      }
    }
    // Each side saw its own private line come back and the other's arrive.
    for (const char* side : {"leader", "member"}) {
      for (const char* text : {"|Private hello from Rookie", "|Private hello from Rival1"}) {
        EXPECT_TRUE(std::regex_search(report, std::regex(prefix + side + " saw private line [0-9]+\\" + text)))
            << side << " " << text << "\n" << report;
      }
    }
    // The leader's sticker shows in his window and in the member's pop-up (his window closed).
    EXPECT_TRUE(std::regex_search(report, std::regex(prefix + "leader saw public sticker [0-9]+\\|Sticker_1_1"))) << report;
    EXPECT_NE(report.find(prefix + "member saw pop-up sticker Sticker_1_1"), std::string::npos) << report;
    EXPECT_TRUE(std::regex_search(report, std::regex(prefix + "party of 2; [0-9]+ \"Rookie\" GROUP_LEADER; [0-9]+ \"Rival1\" GROUP_MEMBER")))
        << report;
    EXPECT_NE(report.find(prefix + "road done"), std::string::npos) << report;
  }

  std::filesystem::path dir;
};

TEST(SocialJobOptions, TheSocialRoadNeedsItsOneOpponent) {
  EXPECT_TRUE(ParseClientOptions({"--social", "--opponents", "1"}).error.empty());
  EXPECT_TRUE(ParseClientOptions({"--social", "--opponents", "1", "--match", "team"}).error.empty());
  EXPECT_EQ(ParseClientOptions({"--social"}).error, "--social needs --opponents 1");
  EXPECT_EQ(ParseClientOptions({"--social", "--opponents", "2"}).error, "--social needs --opponents 1");
  EXPECT_EQ(ParseClientOptions({"--social", "--opponents", "1", "--match", "arena"}).error,
            "--opponents needs an online --match");
}

TEST_F(SocialJobTest, LeaderAndMemberChatBefriendFormAPartyAndPlayInOneRoom) {
  ASSERT_FALSE(ClientExecutable().empty()) << "build the client target";
  ClientOptions options;
  options.unpaced = true;
  options.printAllLog = true;
  options.dataDir = dir.string();
  options.social = true;
  options.opponents = 1;
  options.match = GameMode::Team_Battle;
  std::ostringstream out;
  ClientRunSummary summary;
  {
    ClientRuntime runtime(options, out);
    runtime.SetOpponentExecutable(ClientExecutable());
    ASSERT_EQ(runtime.Run(), 0) << out.str() << "\n--- opponent ---\n" << OpponentLog();
    summary = runtime.Summary();
  }
  const std::string report = out.str();
  ExpectChatAndParty(report);
  // The leader started the match; the member searched for the leader and joined its room.
  ASSERT_EQ(summary.matchState, MatchPlayer::State::InRoom) << report;
  EXPECT_EQ(summary.players.size(), 2u) << report;
  const std::string opponent = OpponentLog();
  // Both went through the friends panel: the member accepted the invite on its row, the leader
  // invited from its friend's party button, and each looked at the news tab.
  EXPECT_NE(opponent.find("presses accept on the friend invite of user"), std::string::npos) << opponent;
  // The leader complained about the member from his line in the chat window.
  EXPECT_NE(report.find("; the complaint button of his lines now shows disabled"), std::string::npos) << report;
  // The local game server publishes the two news items of its assets.
  EXPECT_NE(report.find(std::string(SocialRoad::kLinePrefix) + "opens the news: 2 items"), std::string::npos) << report;
  EXPECT_NE(opponent.find(std::string(SocialRoad::kLinePrefix) + "opens the news: "), std::string::npos) << opponent;
  EXPECT_NE(opponent.find("GROUP CONNECT: Start finding leader..."), std::string::npos) << opponent;
  EXPECT_NE(opponent.find("GROUP CONNECT: Leader now in room: " + summary.room), std::string::npos) << opponent;
  EXPECT_NE(opponent.find("player: in room \"" + summary.room + "\""), std::string::npos) << opponent;
}

}  // namespace
