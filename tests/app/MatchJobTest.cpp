// The main job's match: its options, the opponent processes it starts (ended and reaped on
// every way out, the main process killed included), and a run with an opponent.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "app/ClientOptions.h"
#include "app/ClientRuntime.h"
#include "app/MatchFinish.h"
#include "app/MatchJobConfig.h"
#include "app/OpponentProcesses.h"
#include "app/RoyaleMatch.h"
#include "rooms/PlayerManager_2.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The client executable of this build: beside the test executable's folder, under app/.
std::string ClientExecutable() {
  std::error_code error;
  for (auto dir = std::filesystem::read_symlink("/proc/self/exe", error).parent_path(); !dir.empty();
       dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "app" / "client")) return (dir / "app" / "client").string();
    if (dir == dir.root_path()) break;
  }
  return {};
}

bool Gone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

// Waits (real time, bounded) for a child or an adopted orphan of this process to end.
std::optional<int> WaitEnded(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(10ms);
  }
  return std::nullopt;
}

// Orphans of the processes started here come to this process, so that a test can see them
// end (and reap them) instead of init.
void AdoptOrphans() { ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0); }

// A process of ours with its output in a pipe.
struct Child {
  pid_t pid = -1;
  int output = -1;
  std::string text;

  // Reads what is there; the position after `marker` once it has appeared.
  std::optional<size_t> ReadUntil(std::string_view marker, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      char buffer[4096];
      const ssize_t n = read(output, buffer, sizeof(buffer));
      if (n > 0) text.append(buffer, static_cast<size_t>(n));
      if (const size_t at = text.find(marker); at != std::string::npos) return at + marker.size();
      if (n == 0) return std::nullopt;
      if (n < 0) std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
  }
  void ReadRest() {
    fcntl(output, F_SETFL, 0);
    char buffer[4096];
    for (ssize_t n; (n = read(output, buffer, sizeof(buffer))) > 0;) text.append(buffer, static_cast<size_t>(n));
  }
};

Child StartClient(const std::vector<std::string>& args) {
  Child child;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return child;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<std::string> words{ClientExecutable()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  child.output = pipeFds[0];
  fcntl(child.output, F_SETFL, O_NONBLOCK);
  return child;
}

class MatchJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          fmt::format("client_match_{}_{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Opponent n's own log.
  std::string OpponentLog(int n) const {
    std::ifstream log(dir / ClientRuntime::OpponentsFolder / std::to_string(n) / "client.log");
    return std::string((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  }

  // The profile the next start of the same player loads from the game server.
  std::optional<MatchFinish::Profile> ProfileAtTheNextStart() const {
    ClientOptions again;
    again.unpaced = true;
    again.dataDir = dir.string();
    std::ostringstream out;
    std::optional<MatchFinish::Profile> loaded;
    ClientRuntime second(again, out);
    second.SetGarageAction([&] { loaded = MatchFinish::ReadProfile(); });
    EXPECT_EQ(second.Run(), 0) << out.str();
    EXPECT_TRUE(loaded) << out.str();
    return loaded;
  }

  std::filesystem::path dir;
};

TEST(MatchJobOptions, MatchAndOpponentsParseAndBadValuesSayWhy) {
  auto good = ParseClientOptions({"--match", "deathmatch", "--opponents", "1", "--screenshot", "/tmp/m.png",
                                  "--screenshot-every", "2.5"});
  ASSERT_EQ(good.error, "");
  EXPECT_EQ(good.options.match, GameMode::Death_Match);
  EXPECT_EQ(good.options.opponents, 1);
  EXPECT_EQ(good.options.screenshot, "/tmp/m.png");
  EXPECT_DOUBLE_EQ(*good.options.screenshotEvery, 2.5);
  EXPECT_EQ(ParseClientOptions({"--match", "team"}).options.match, GameMode::Team_Battle);
  EXPECT_EQ(ParseClientOptions({"--match", "capture"}).options.match, GameMode::Capture_Point);
  EXPECT_EQ(ParseClientOptions({"--match", "royale"}).options.match, GameMode::Battle_Royale);
  EXPECT_FALSE(ParseClientOptions({}).options.match) << "without --match the job ends in the garage";

  struct Case {
    std::vector<std::string> args;
    std::string errorFragment;
  };
  const Case cases[] = {
      {{"--match", "siege"}, "needs one of deathmatch, team, capture, royale, arena, bots, story, got 'siege'"},
      {{"--match", ""}, "needs one of deathmatch, team, capture, royale, arena, bots, story"},
      {{"--match", "team", "--opponents", "-1"}, "needs a whole number from 0 to 7, got '-1'"},
      {{"--match", "team", "--opponents", "8"}, "from 0 to 7"},
      {{"--match", "team", "--opponents", "two"}, "from 0 to 7"},
      {{"--opponents", "1"}, "--opponents needs --match"},
      {{"--match", "arena", "--opponents", "1"}, "--opponents needs an online --match"},
      {{"--screenshot-every", "1"}, "needs --screenshot FILE"},
      {{"--screenshot", "x.png", "--screenshot-every", "0"}, "positive number"},
      {{"--opponent", "1"}, "--opponent needs --match"},
      {{"--screenshot", "/no-such-folder/end.png"}, "needs a file in a folder this program can write"},
      {{"--screenshot", "/proc/self/exe/end.png"}, "can write, got '/proc/self/exe/end.png'"},
  };
  for (const auto& c : cases) {
    auto r = ParseClientOptions(c.args);
    EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << c.args[0] << " -> " << r.error;
  }
  const std::string usage = ClientOptionsUsage();
  for (const char* option : {"--match MODE", "--opponents N", "--screenshot FILE", "--screenshot-every S"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(usage.find("--opponent N"), std::string::npos) << "the opponents' own option is not for users";
}

TEST(MatchJobOptions, TheExecutableExitsWithTwoAndSaysWhy) {
  ASSERT_FALSE(ClientExecutable().empty()) << "build the client target";
  // A picture that could not be written is refused at the start, not after the whole run.
  const std::vector<std::string> unwritable{"--match", "team", "--screenshot", "/no-such-folder/end.png"};
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--match", "bogus"},
                                               std::vector<std::string>{"--match", "team", "--opponents", "-2"},
                                               unwritable}) {
    Child child = StartClient(args);
    ASSERT_GT(child.pid, 0);
    const std::optional<int> status = WaitEnded(child.pid, 30s);
    ASSERT_TRUE(status);
    child.ReadRest();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 2) << child.text;
    EXPECT_NE(child.text.find("got '" + args.back() + "'"), std::string::npos) << child.text;
    close(child.output);
  }
}

TEST_F(MatchJobTest, EndingTheHandleEndsAndReapsEveryChild) {
  AdoptOrphans();
  std::vector<pid_t> pids;
  const std::filesystem::path grandchildFile = dir / "grandchild";
  {
    OpponentProcesses opponents;
    pids.push_back(opponents.Spawn({"/bin/sleep", {"600"}, {}}));
    // One that ignores SIGTERM and has a child of its own: killed after the grace period,
    // its child with it (the process group).
    pids.push_back(opponents.Spawn(
        {"/bin/sh", {"-c", "trap '' TERM; sleep 600 & echo $! > " + grandchildFile.string() + "; wait"}, {}}));
    ASSERT_GT(pids[0], 0);
    ASSERT_GT(pids[1], 0);
    EXPECT_EQ(opponents.Running(), 2);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    std::error_code missing;
    while ((std::filesystem::file_size(grandchildFile, missing) == 0 || missing) &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(10ms);
    }
    opponents.EndAll(300ms);
    EXPECT_EQ(opponents.Running(), 0);
  }
  for (const pid_t pid : pids) EXPECT_TRUE(Gone(pid)) << pid;
  pid_t grandchild = 0;
  std::ifstream(grandchildFile) >> grandchild;
  ASSERT_GT(grandchild, 0);
  EXPECT_TRUE(WaitEnded(grandchild, 5s)) << "the child's own child ended with its group";
}

TEST_F(MatchJobTest, ChildrenEndWhenTheirParentIsKilled) {
  AdoptOrphans();
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t parent = fork();
  ASSERT_GE(parent, 0);
  if (parent == 0) {
    // The parent of the opponents: starts them, tells their pids and waits to be killed.
    OpponentProcesses opponents;
    pid_t pids[2] = {opponents.Spawn({"/bin/sleep", {"600"}, {}}), opponents.Spawn({"/bin/sleep", {"600"}, {}})};
    if (write(pipeFds[1], pids, sizeof(pids)) != sizeof(pids)) _exit(1);
    for (;;) pause();
  }
  close(pipeFds[1]);
  pid_t pids[2] = {0, 0};
  ASSERT_EQ(read(pipeFds[0], pids, sizeof(pids)), static_cast<ssize_t>(sizeof(pids)));
  close(pipeFds[0]);
  ASSERT_GT(pids[0], 0);
  ASSERT_GT(pids[1], 0);
  kill(parent, SIGKILL);
  ASSERT_TRUE(WaitEnded(parent, 5s));
  for (const pid_t pid : pids) {
    const std::optional<int> status = WaitEnded(pid, 10s);
    ASSERT_TRUE(status) << "opponent " << pid << " outlived its parent";
    // Signalled, or (killed before it had armed the signal) it saw its parent gone and left.
    EXPECT_TRUE((WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) ||
                (WIFEXITED(*status) && WEXITSTATUS(*status) == 127));
  }
}

// The main job's own process, signalled or killed while its opponent plays.
TEST_F(MatchJobTest, NoOpponentOutlivesTheMainJobSignalledOrKilled) {
  ASSERT_FALSE(ClientExecutable().empty()) << "build the client target";
  AdoptOrphans();
  for (const int signal : {SIGTERM, SIGINT, SIGKILL}) {
    const std::filesystem::path data = dir / std::to_string(signal);
    // Without an end of its own: only the signal ends it.
    Child main = StartClient({"--match", "team", "--opponents", "1", "--unpaced", "--seconds", "100000", "--log",
                              "--data-dir", data.string()});
    ASSERT_GT(main.pid, 0);
    const std::optional<size_t> started = main.ReadUntil("opponent process ", 60s);
    ASSERT_TRUE(started) << main.text;
    const pid_t opponent = std::atoi(main.text.c_str() + *started);
    ASSERT_GT(opponent, 0);
    // Let the opponent get into its start-up.
    main.ReadUntil("reached GaragePlayer", 60s);
    // Started from the program's own file, it is named like it in the process list.
    std::string name;
    std::ifstream(fmt::format("/proc/{}/comm", opponent)) >> name;
    EXPECT_EQ(name, "client");
    kill(main.pid, signal);
    const std::optional<int> status = WaitEnded(main.pid, 30s);
    ASSERT_TRUE(status) << "signal " << signal;
    main.ReadRest();
    close(main.output);
    if (signal == SIGKILL) {
      // Orphaned, it gets the death signal, ends and comes to this process to be reaped.
      EXPECT_TRUE(WaitEnded(opponent, 30s)) << "the opponent outlived the killed main job";
    } else {
      // The report printed, and the exit code a shell gives a program the signal ended.
      EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + signal) << main.text;
      EXPECT_NE(main.text.find("stopped by signal " + std::to_string(signal)), std::string::npos) << main.text;
      EXPECT_NE(main.text.find("client: ran "), std::string::npos) << main.text;
      EXPECT_TRUE(Gone(opponent)) << "the main job ended and reaped its opponent";
    }
    EXPECT_TRUE(std::filesystem::exists(data / ClientRuntime::OpponentsFolder / "1" / "client.log"));
  }
}

// The players of a run's end report ("client: player N ...") in an opponent's log.
struct ReportedPlayer {
  int actor = 0;
  glm::vec3 position{0.0f};
  float walked = 0.0f;
  int deaths = 0;
  bool dead = false;
};

std::vector<ReportedPlayer> ReportedPlayers(const std::string& log) {
  std::vector<ReportedPlayer> players;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    ReportedPlayer p;
    if (!line.starts_with("client: player ")) continue;
    const size_t at = line.find("position (");
    const size_t walked = line.find("walked ");
    if (at == std::string::npos || walked == std::string::npos) continue;
    p.actor = std::atoi(line.c_str() + 15);
    if (std::sscanf(line.c_str() + at, "position (%f, %f, %f)", &p.position.x, &p.position.y, &p.position.z) != 3) continue;
    p.walked = std::strtof(line.c_str() + walked + 7, nullptr);
    if (const size_t deaths = line.rfind(" deaths"); deaths != std::string::npos) {
      p.deaths = std::atoi(line.c_str() + line.rfind(", ", deaths) + 2);
    }
    p.dead = line.ends_with(", dead");
    players.push_back(p);
  }
  return players;
}

// A whole run: the main process and one opponent process join the same room through the
// game's matchmaking, each avatar walks toward the other, each client sees the other's
// avatar where its owner has it, and the picture at the end shows both.
// Paced: the avatars' state stream runs on real time (twenty states a second), so unpaced
// processes would each play many game seconds between two states, at speeds of their own,
// and their views of each other could not agree; paced both play the room's 30 s together.
TEST_F(MatchJobTest, MainJobAndItsOpponentMeetInOneRoom) {
  ASSERT_FALSE(ClientExecutable().empty()) << "build the client target";
  ClientOptions options;
  options.printAllLog = true;
  options.dataDir = dir.string();
  options.match = GameMode::Team_Battle;
  options.opponents = 1;
  options.screenshot = (dir / "end.png").string();
  std::ostringstream out;
  ClientRunSummary summary;
  {
    ClientRuntime runtime(options, out);
    runtime.SetOpponentExecutable(ClientExecutable());
    ASSERT_EQ(runtime.Run(), 0) << out.str();
    summary = runtime.Summary();
    EXPECT_EQ(runtime.Opponents().Running(), 0);
  }
  ASSERT_EQ(summary.matchState, MatchPlayer::State::InRoom) << out.str();
  ASSERT_EQ(summary.players.size(), 2u) << out.str();
  EXPECT_TRUE(summary.players[0].local != summary.players[1].local);
  EXPECT_NE(out.str().find("all 2 players are in the room"), std::string::npos);
  const std::string opponentText = OpponentLog(1);
  EXPECT_NE(opponentText.find("player: in room \"" + summary.room + "\""), std::string::npos) << opponentText;

  // The main process's view: both avatars there, each one standing walked (its own by its
  // keys, the other's copy by the stream). They shoot at each other: either may have fallen
  // by the end.
  for (const MatchReportLine& player : summary.players) {
    ASSERT_TRUE(player.position) << out.str();
    EXPECT_TRUE(player.state == "alive" || player.state == "dead") << MatchReport::Format(player);
    if (player.state == "alive") {
      EXPECT_GT(player.walked, 2.0f) << MatchReport::Format(player);
    }
  }
  // The opponent's view agrees with it, within the distance the copies smooth over, for a
  // player both views saw in the same life (the two processes end a moment apart: a player
  // shot down and respawned in between stands elsewhere by the later report).
  const std::vector<ReportedPlayer> seen = ReportedPlayers(opponentText);
  ASSERT_EQ(seen.size(), 2u) << opponentText;
  for (const ReportedPlayer& other : seen) {
    const auto mainView = std::find_if(summary.players.begin(), summary.players.end(),
                                       [&](const MatchReportLine& p) { return p.actor == other.actor; });
    ASSERT_NE(mainView, summary.players.end());
    if (!other.dead) {
      EXPECT_GT(other.walked, 2.0f) << other.actor;
    }
    if (other.deaths == mainView->deaths && !other.dead && mainView->state == "alive") {
      EXPECT_LT(glm::distance(other.position, *mainView->position), PlayerManager_2::SnapDistance)
          << MatchReport::Format(*mainView);
    }
  }
  // Where they end is no measure of walking toward each other any more: a shot-down player
  // respawns at its side's point (MatchWalkerTest checks the turn toward the enemy).
  EXPECT_GT(std::filesystem::file_size(dir / "end.png"), 1000u);
}

}  // namespace

namespace {

// Deathmatch rooms come from user-built maps: a player without a finished map of its own
// builds one first in the builder (through the garage's craft face and the palette), saves it
// to the game server, and then makes a room on it; alone there the run ends after its time
// together in the room.
TEST_F(MatchJobTest, ADeathmatchIsPlayedOnTheOwnMapBuiltFirst) {
  ClientOptions options;
  options.unpaced = true;
  options.printAllLog = true;
  options.dataDir = dir.string();
  options.match = GameMode::Death_Match;
  std::ostringstream out;
  ClientRuntime runtime(options, out);
  EXPECT_EQ(runtime.Run(), 0) << out.str();
  EXPECT_NE(out.str().find("build-map: placed 5 blocks and 21 points; map \"Arena of Rookie\""), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("walked the map on foot for"), std::string::npos) << "the map is walked before it is saved";
  EXPECT_NE(out.str().find("saved on the game server"), std::string::npos);
  EXPECT_NE(out.str().find("Custom map uploaded id:"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("on custom map Arena of Rookie"), std::string::npos);
  EXPECT_NE(runtime.Summary().matchState, MatchPlayer::State::NoRoom);
}

// A royale needs two players to leave its lobby: alone, the run ends after its time in the
// room as any match too small to start, not at the royale's long cap.
TEST_F(MatchJobTest, ARoyaleWithoutOpponentsEndsAfterItsTimeInTheRoom) {
  ClientOptions options;
  options.unpaced = true;
  options.printAllLog = true;
  options.dataDir = dir.string();
  options.match = GameMode::Battle_Royale;
  std::ostringstream out;
  ClientRuntime runtime(options, out);
  EXPECT_EQ(runtime.Run(), 0) << out.str();
  EXPECT_EQ(runtime.Summary().matchState, MatchPlayer::State::InRoom) << out.str();
  EXPECT_NE(out.str().find("all 1 players are in the room"), std::string::npos) << out.str();
  EXPECT_LT(runtime.Summary().gameSeconds, ClientRuntime::kMatchRunCap) << out.str();
}

}  // namespace

namespace {

// A whole team battle of four clients, paced as a person plays it: the four join at once
// and end up two against two, fight (someone is shot down), the match runs from its warm-up
// to the end of its short clock (the embedded game server serves it), every client closes
// its finish screen and returns to the garage with its rewards, and the next start loads from
// the game server what the finish screen credited. A second client started on the same data
// folder meanwhile refuses at once and touches nothing.
// What one process's end report says of the match: the lives it watched ("player N "name":
// D deaths, R respawns"), how many kill banners it showed, and its finish table's rows.
struct LivesReport {
  struct Life {
    int deaths = 0;
    int respawns = 0;
  };
  struct Row {
    int kills = 0;
    int deaths = 0;
    int experience = 0;
    int coins = 0;
    bool own = false;
  };
  std::map<std::string, Life> lives;
  int banners = 0;
  std::map<std::string, Row> table;
};

LivesReport ReadLivesReport(const std::string& report) {
  LivesReport read;
  const std::regex life(R"re(client: player \d+ "([^"]*)": (\d+) deaths, (\d+) respawns)re");
  for (auto it = std::sregex_iterator(report.begin(), report.end(), life); it != std::sregex_iterator(); ++it) {
    read.lives[(*it)[1]] = {std::stoi((*it)[2]), std::stoi((*it)[3])};
  }
  if (const size_t at = report.find("client: kill banners shown here: "); at != std::string::npos) {
    const std::string line = report.substr(at, report.find('\n', at) - at);
    const std::regex banner(R"([A-Za-z]+ (\d+))");
    for (auto it = std::sregex_iterator(line.begin() + 33, line.end(), banner); it != std::sregex_iterator(); ++it) {
      read.banners += std::stoi((*it)[1]);
    }
  }
  // "client:     1  Rookie   2     3      1 ..." with "(me)" after the own row.
  const std::regex row(R"(client: +\d+  (\S+) +\d+ +(\d+) +(\d+) +-?\d+ +(\d+) +(\d+)(  \(me\))?)");
  for (auto it = std::sregex_iterator(report.begin(), report.end(), row); it != std::sregex_iterator(); ++it) {
    read.table[(*it)[1]] = {std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5]),
                            (*it)[6].matched};
  }
  return read;
}

TEST_F(MatchJobTest, LeavingARunningMatchThroughThePauseMenuSettlesItAsALoss) {
  ASSERT_FALSE(ClientExecutable().empty()) << "build the client target";
  ClientOptions options;
  options.unpaced = true;
  options.printAllLog = true;
  options.dataDir = dir.string();
  options.match = GameMode::Team_Battle;
  options.opponents = 3;  // the warm-up ends with four players
  options.leaveEarly = 5.0;
  std::ostringstream out;
  MatchFinish finish;
  {
    ClientRuntime runtime(options, out);
    runtime.SetOpponentExecutable(ClientExecutable());
    ASSERT_EQ(runtime.Run(), 0) << out.str();
    finish = runtime.Finish();
  }
  const std::string text = out.str();
  for (const char* step : {"player: presses the pause button", "player: presses the pause menu's exit",
                           "ExitBattlePanel ExitBattle", "player: leaves the running match",
                           "client: result: match left while it ran"}) {
    EXPECT_NE(text.find(step), std::string::npos) << step << "\n" << text;
  }
  EXPECT_EQ(text.find("Match Complete with result"), std::string::npos) << "left before its end";
  ASSERT_TRUE(finish.Done() && finish.Before() && finish.After()) << text;
  // Settled as a loss (how much a loss costs depends on the sides the room knew at the start)
  // and no reward of a finished match.
  EXPECT_LE(finish.After()->rating, finish.Before()->rating) << text;
  EXPECT_EQ(finish.After()->experience, finish.Before()->experience) << text;
  EXPECT_EQ(finish.After()->coins, finish.Before()->coins) << text;
}

TEST_F(MatchJobTest, ATeamBattlePlaysToItsEndAndTheRewardsAreThereAtTheNextStart) {
  ASSERT_FALSE(ClientExecutable().empty()) << "build the client target";
  ClientOptions options;
  options.printAllLog = true;
  options.dataDir = dir.string();
  options.match = GameMode::Team_Battle;
  options.opponents = 3;
  std::ostringstream out;
  MatchFinish finish;
  double gameSeconds = 0;
  Child second;
  {
    ClientRuntime runtime(options, out);
    runtime.SetOpponentExecutable(ClientExecutable());
    runtime.SetGarageAction([&] { second = StartClient({"--match", "team", "--data-dir", dir.string()}); });
    ASSERT_EQ(runtime.Run(), 0) << out.str();
    finish = runtime.Finish();
    gameSeconds = runtime.Summary().gameSeconds;
    EXPECT_EQ(runtime.Opponents().Running(), 0);
  }
  ASSERT_GT(second.pid, 0);
  const std::optional<int> secondStatus = WaitEnded(second.pid, 60s);
  ASSERT_TRUE(secondStatus) << "the second client on the folder did not end";
  second.ReadRest();
  close(second.output);
  EXPECT_TRUE(WIFEXITED(*secondStatus) && WEXITSTATUS(*secondStatus) == 1) << second.text;
  EXPECT_NE(second.text.find("is in use by another client (process " + std::to_string(getpid()) + ")"),
            std::string::npos)
      << second.text;
  EXPECT_EQ(second.text.find("reached GaragePlayer"), std::string::npos) << "refused before start-up";

  ASSERT_TRUE(finish.Done()) << out.str();
  // Two against two, and the fight was real.
  ASSERT_EQ(finish.Results().size(), 4u) << out.str();
  EXPECT_EQ(std::count_if(finish.Results().begin(), finish.Results().end(), [](const auto& r) { return r.team == 1; }),
            2)
      << out.str();
  EXPECT_EQ(std::count_if(finish.Results().begin(), finish.Results().end(), [](const auto& r) { return r.team == 2; }),
            2)
      << out.str();
  int kills = 0;
  for (const MatchFinish::ResultLine& row : finish.Results()) kills += row.kills;
  EXPECT_GE(kills, 1) << out.str();
  EXPECT_NE(out.str().find("weapon: "), std::string::npos) << "shots are in the log";
  // Ended by its clock: on this client's clock, or on the others' a moment before (they
  // leave as their clocks run out).
  EXPECT_NE(out.str().find("Match Complete with result"), std::string::npos);
  EXPECT_GE(gameSeconds, MatchJobConfig::kMatchSeconds);
  EXPECT_EQ(std::count_if(finish.Results().begin(), finish.Results().end(), [](const auto& r) { return r.own; }), 1);
  ASSERT_TRUE(finish.Before() && finish.After());
  EXPECT_GT(finish.After()->experience, finish.Before()->experience) << out.str();
  EXPECT_GT(finish.After()->coins, finish.Before()->coins);
  // The own row of the table shows what was credited.
  const auto own = std::find_if(finish.Results().begin(), finish.Results().end(), [](const auto& r) { return r.own; });
  ASSERT_NE(own, finish.Results().end());
  EXPECT_NE(out.str().find(fmt::format("credited experience {}, coins {},", own->experience, own->coins)),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("client: profile after:"), std::string::npos);
  const size_t missingText = out.str().find("no text for key");
  EXPECT_EQ(missingText, std::string::npos)
      << "every text the match shows has its row: " << out.str().substr(std::min(missingText, out.str().size()), 80);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_NE(OpponentLog(n).find("back in the garage with the rewards credited"), std::string::npos) << n;
    EXPECT_NE(OpponentLog(n).find("client: kill banners shown here:"), std::string::npos) << n;
  }
  // Each process's report: the lives it watched, the banners it showed, its finish table.
  std::vector<std::string> reports{out.str()};
  for (int n = 1; n <= 3; ++n) reports.push_back(OpponentLog(n));
  const LivesReport main = ReadLivesReport(reports[0]);
  ASSERT_EQ(main.lives.size(), 4u) << reports[0];
  int respawns = 0;
  for (const auto& [name, life] : main.lives) respawns += life.respawns;
  EXPECT_GE(respawns, 1) << "someone was shot down and came back: " << reports[0];
  bool playedOn = false;
  for (size_t n = 0; n < reports.size(); ++n) {
    const std::string& report = reports[n];
    const LivesReport seen = ReadLivesReport(report);
    ASSERT_EQ(seen.lives.size(), 4u) << n << ": " << report;
    ASSERT_EQ(seen.table.size(), 4u) << n << ": " << report;
    int kills = 0, deaths = 0;
    for (const auto& [name, row] : seen.table) {
      kills += row.kills;
      deaths += row.deaths;
    }
    // Every death is a kill credited to someone else, but for a fall at the very end: the
    // victim's own count can reach the table before the finish while its killer's credit,
    // written by the killer's process once it hears of the death, does not.
    EXPECT_LE(kills, deaths) << n << ": " << report;
    EXPECT_LE(deaths - kills, 1) << n << ": " << report;
    for (const auto& [name, life] : seen.lives) {
      // Back after the countdown, unless the clock ran out first.
      EXPECT_LE(life.respawns, life.deaths) << n << " " << name;
      EXPECT_GE(life.respawns, life.deaths - 1) << n << " " << name;
      // The processes agree on the falls they saw, and with the table, but for one at the
      // very end that a process ending a moment earlier did not see.
      ASSERT_TRUE(main.lives.contains(name) && seen.table.contains(name)) << n << " " << name << ": " << report;
      EXPECT_LE(std::abs(life.deaths - main.lives.at(name).deaths), 1) << n << " " << name;
      EXPECT_LE(std::abs(life.deaths - seen.table.at(name).deaths), 1) << n << " " << name;
    }
    // The run's report says what each opponent's screen showed, as its own report does.
    if (n > 0) {
      const size_t at = report.find("client: kill banners shown here: ");
      ASSERT_NE(at, std::string::npos) << n << ": " << report;
      const std::string shown = report.substr(at + 33, report.find('\n', at) - at - 33);
      EXPECT_NE(reports[0].find(fmt::format("client: opponent {}: kill banners shown there: {}\n", n, shown)),
                std::string::npos)
          << shown << "\n" << reports[0];
    }
    // A kill banner is shown to the killer only.
    const auto own = std::find_if(seen.table.begin(), seen.table.end(), [](const auto& row) { return row.second.own; });
    ASSERT_NE(own, seen.table.end()) << n << ": " << report;
    if (seen.banners > 0) {
      EXPECT_GE(own->second.kills, 1) << n << ": " << report;
    }
    // Every run's start line names the balances, and its result line what its table credited.
    EXPECT_TRUE(std::regex_search(report, std::regex(R"(client: start: player "[^"]*" level \d+, experience \d+, \d+ coins, )"
                                                     R"(\d+ gems, \d+ keys, \d+ Royale Tags)")))
        << n << ": " << report;
    EXPECT_NE(report.find(fmt::format("credited experience {}, coins {},", own->second.experience, own->second.coins)),
              std::string::npos)
        << n << ": " << report;
    // Shot down, the player came back and played on: its goal is said again in the new life.
    const size_t respawned = report.find("avatar: respawns at");
    if (respawned != std::string::npos && report.find("player: ", respawned) < report.find("match finished", respawned)) {
      playedOn = true;
    }
  }
  EXPECT_TRUE(playedOn) << "a respawned player plays on";

  // The next start of the same player loads the credited profile from the game server.
  const std::optional<MatchFinish::Profile> loaded = ProfileAtTheNextStart();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->experience, finish.After()->experience);
  EXPECT_EQ(loaded->coins, finish.After()->coins);
  EXPECT_EQ(loaded->keys, finish.After()->keys);
  EXPECT_EQ(loaded->gems, finish.After()->gems);
  EXPECT_EQ(loaded->level, finish.After()->level);
  EXPECT_EQ(loaded->rating, finish.After()->rating);
}

}  // namespace

namespace {

// A whole battle royale of two clients, paced: lobby, UFO, jumps, loot, a fight in which both
// fire, the last survivor, within the run's limit; each client's finish panel comes up in the match scene
// and credits its Royale Tags, the player closes it and returns to the garage, and the next
// start loads from the game server the tags and the wins the panel counted.
TEST_F(MatchJobTest, ARoyalePlaysToItsEndAndItsRewardIsThereAtTheNextStart) {
  ASSERT_FALSE(ClientExecutable().empty()) << "build the client target";
  ClientOptions options;
  options.printAllLog = true;
  options.dataDir = dir.string();
  options.match = GameMode::Battle_Royale;
  options.opponents = 1;
  std::ostringstream out;
  MatchFinish finish;
  double gameSeconds = 0;
  {
    ClientRuntime runtime(options, out);
    runtime.SetOpponentExecutable(ClientExecutable());
    ASSERT_EQ(runtime.Run(), 0) << out.str();
    finish = runtime.Finish();
    gameSeconds = runtime.Summary().gameSeconds;
    EXPECT_EQ(runtime.Opponents().Running(), 0);
  }
  ASSERT_TRUE(finish.Done()) << out.str();
  EXPECT_LT(gameSeconds, RoyaleMatch::kRunCap) << "ended by the match, not the cap";
  // They jump over loot and loot before they fight: with loot near a landing, something was
  // picked up from the ground.
  const std::string opponentText = OpponentLog(1);
  const std::string mainText = out.str();
  const std::regex landedByLoot(R"(player: lands, loot worth taking (\d+) m off)");
  bool lootNear = false;
  for (const std::string* log : {&mainText, &opponentText}) {
    for (auto it = std::sregex_iterator(log->begin(), log->end(), landedByLoot); it != std::sregex_iterator(); ++it) {
      lootNear = lootNear || std::stoi((*it)[1]) <= 150;
    }
  }
  EXPECT_NE(out.str().find("player: lands, "), std::string::npos) << out.str();
  if (lootNear) {
    EXPECT_TRUE(out.str().find("player: picks up ") != std::string::npos ||
                opponentText.find("player: picks up ") != std::string::npos)
        << out.str() << opponentText;
  }
  // They met and exchanged fire: each fired at the other (a looter watches an enemy it sees
  // and fires once it is in reach; a player shot at answers at once).
  const std::regex fired(R"(weapon: \S+ fires, )");
  EXPECT_TRUE(std::regex_search(mainText, fired)) << mainText;
  EXPECT_TRUE(std::regex_search(opponentText, fired)) << opponentText;
  EXPECT_NE(out.str().find("closes the finish screen"), std::string::npos);
  EXPECT_NE(out.str().find("client: royale: "), std::string::npos);
  EXPECT_NE(out.str().find(" blocks placed, "), std::string::npos) << "the report says what was built";
  EXPECT_EQ(out.str().find("in place 0 of 0"), std::string::npos) << "the summary outlives the match scene";
  const size_t missingText = out.str().find("no text for key");
  EXPECT_EQ(missingText, std::string::npos)
      << "every text the match shows has its row: " << out.str().substr(std::min(missingText, out.str().size()), 80);
  ASSERT_TRUE(finish.Before() && finish.After());
  // What the panel credited is in the balance (nothing for a match ended before landing,
  // which a slow machine may give the winner).
  ASSERT_TRUE(finish.RoyaleReward()) << out.str();
  EXPECT_EQ(finish.After()->royaleTags - finish.Before()->royaleTags, *finish.RoyaleReward()) << out.str();
  EXPECT_NE(opponentText.find("back in the garage with the rewards credited"), std::string::npos) << opponentText;

  const std::optional<MatchFinish::Profile> loaded = ProfileAtTheNextStart();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->royaleTags, finish.After()->royaleTags);
  EXPECT_EQ(loaded->wins, finish.After()->wins);
}

}  // namespace
