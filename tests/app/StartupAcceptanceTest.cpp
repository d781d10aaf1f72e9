// The main job end to end against the embedded peers: every start-up step, a new player's
// answers through the UI, the garage, and what a second run with the same data folder finds.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/ClientRuntime.h"
#include "core/DateManager.h"
#include "core/QuelYielders.h"
#include "server/PostponeController.h"
#include "server/library/account/RoutePath.h"
#include "server/library/account/api/LegacyUserAPI.h"
#include "server/library/legacy/api/RoutePathLegacy.h"
#include "server/userdata/AddToPlayer.h"
#include "server/userdata/UserData.h"
#include "tests/support/CleanRun.h"

namespace {

// The driver's names of the twenty steps, in list order.
const std::vector<std::string>& StepNames() {
  static const std::vector<std::string> names = {
      "Internet Check Step", "InitAnalyticsStep",  "DownloadConfig",       "InitPhotonStep",    "PokiInitStep",
      "ServerTime",          "DownloadGDE",        "LocalizationDownload", "VersionCheck",      "AuthorizationASPStep",
      "CatalogLoadStepGo",   "InitUserStep",       "GdprStep",             "InitAdjustStep",    "InitAdsStep",
      "SyncBattleRoyaleStep", "LoadNews",          "PrivacyPolicyStep",    "InitStartModeStep", "LevelLoadStep"};
  return names;
}

struct ClientRun {
  int exitCode = -1;
  ClientRunSummary summary;
  std::vector<std::string> actions;
  std::vector<peers::RecordedForm> forms;  // what the embedded game server received
  std::string log;

  size_t FormsTo(std::string_view path) const {
    return static_cast<size_t>(std::count_if(forms.begin(), forms.end(), [&](const auto& f) { return f.path == path; }));
  }

  size_t Count(const std::string& text) const {
    size_t n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++n;
    return n;
  }
  bool Has(const std::string& text) const { return log.find(text) != std::string::npos; }
  bool Started(size_t index) const { return Has(fmt::format("{} {} start", index, StepNames()[index])); }
  bool Succeeded(size_t index) const { return Has(fmt::format("{} from {} success finish", index, StepNames()[index])); }
};

class StartupAcceptanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per process too: other checkouts may run the same test at the same time.
    dir = std::filesystem::temp_directory_path() /
          fmt::format("client_startup_{}_{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
    std::filesystem::remove_all(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  ClientRun RunClient(const std::function<void(ClientOptions&)>& setOptions = {},
                const std::function<void(ClientRuntime&)>& setRuntime = {}) {
    ClientOptions options;
    options.unpaced = true;
    options.printAllLog = true;
    options.dataDir = dir.string();
    if (setOptions) setOptions(options);
    std::ostringstream out;
    ClientRun run;
    {
      ClientRuntime runtime(options, out);
      if (setRuntime) setRuntime(runtime);
      run.exitCode = runtime.Run();
      run.summary = runtime.Summary();
      run.actions = runtime.Player().Actions();
      if (auto* server = runtime.Peers().GameServer()) run.forms = server->RecordedForms();
    }
    run.log = out.str();
    return run;
  }

  std::filesystem::path dir;
};

int ClosedLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  socklen_t length = sizeof(address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

TEST_F(StartupAcceptanceTest, NewPlayerAnswersThroughTheUIAndReachesTheGarageThenReturns) {
  int32_t coinsAfterGrant = 0;
  ClientRun first = RunClient({}, [&](ClientRuntime& runtime) {
    runtime.SetGarageAction([&] {
      ASSERT_TRUE(AddToPlayer::AddCoins(150));
      coinsAfterGrant = DataTransfer::UserData::Coins;
    });
  });
  ASSERT_EQ(first.exitCode, 0) << first.log;
  ASSERT_TRUE(first.summary.reachedGarage) << first.log;
  for (size_t i = 0; i + 1 < StepNames().size(); ++i) {
    EXPECT_TRUE(first.Started(i) && first.Succeeded(i)) << "step " << i << " " << StepNames()[i];
  }
  // The last step opens the first scene instead of succeeding.
  EXPECT_TRUE(first.Started(19));
  EXPECT_FALSE(first.Succeeded(19));
  // Besides the questions, the garage's first visit gives the daily gift, opens the task panel
  // on the marathon's new day and prompts for the games service; the player closes all three.
  const std::vector<std::string> answers = {"accepts the privacy policy", "answers no to the question",
                                            "types the name Rookie", "confirms the name"};
  std::vector<std::string> questions = first.actions;
  for (const char* garage : {"takes the daily gift", "closes the task panel that opened by itself",
                             "declines the games-service prompt"}) {
    const auto found = std::find(questions.begin(), questions.end(), garage);
    EXPECT_NE(found, questions.end()) << garage;
    if (found != questions.end()) questions.erase(found);
  }
  // The daily gift's prize screen, and the offers panel the garage opens at an active offer.
  std::erase(questions, "taps the daily gift's prize screen");
  std::erase(questions, "closes the offers panel that opened by itself");
  EXPECT_EQ(questions, answers);
  EXPECT_TRUE(first.Has("reached GaragePlayer"));
  EXPECT_EQ(DataTransfer::UserData::Name, "Rookie");
  EXPECT_GT(coinsAfterGrant, 0);

  ClientRun second = RunClient();
  ASSERT_EQ(second.exitCode, 0) << second.log;
  ASSERT_TRUE(second.summary.reachedGarage) << second.log;
  // A returning player is asked nothing: policy accepted, training finished, name known, the
  // games-service prompt answered today.
  // (Every garage visit opens the offers panel at an active offer; the player closes it.)
  std::vector<std::string> secondActions = second.actions;
  std::erase(secondActions, "closes the offers panel that opened by itself");
  EXPECT_TRUE(secondActions.empty()) << second.log;
  EXPECT_EQ(DataTransfer::UserData::Name, "Rookie");
  EXPECT_EQ(DataTransfer::UserData::Coins, coinsAfterGrant) << "the grant of the first run is loaded";
}

TEST_F(StartupAcceptanceTest, TheOptionsRoadStoresTheSoundAndTheRenameOnTheServer) {
  ClientRun first = RunClient([](ClientOptions& options) { options.optionsRename = "Nova"; });
  ASSERT_EQ(first.exitCode, 0) << first.log;
  EXPECT_TRUE(first.Has("player: answers yes to the rename")) << first.log;
  EXPECT_TRUE(first.Has("client: options: done; stored sound volume 0.50, sensitivity 0.50; name \"Nova\" after 1 rename(s); "
                        "music off, effects quality 2, language English after 2 switch(es)"))
      << first.log;

  ClientRun second = RunClient();
  ASSERT_EQ(second.exitCode, 0) << second.log;
  EXPECT_EQ(DataTransfer::UserData::Name, "Nova") << "the rename reached the game server";
  EXPECT_EQ(DataTransfer::UserData::NameChanged, 1);
}

TEST_F(StartupAcceptanceTest, AuthorizationAnsweringErrorsHoldsStartupAtThatStep) {
  ClientRun run = RunClient([](ClientOptions& options) { options.frames = 1500; }, [](ClientRuntime& runtime) {
    runtime.SetPeersReady([](EmbeddedPeers& peers) {
      peers::Behaviour refuse;
      refuse.status = 500;
      refuse.body = "server error";
      peers.GameServer()->SetBehaviour(DAL::RoutePath::Account::Authorization, refuse);
    });
  });
  ASSERT_EQ(run.exitCode, 0) << run.log;
  EXPECT_EQ(run.summary.frames, 1500);
  EXPECT_TRUE(run.Succeeded(8));
  EXPECT_TRUE(run.Started(9));
  EXPECT_FALSE(run.Succeeded(9));
  EXPECT_FALSE(run.Started(10));
  EXPECT_FALSE(run.summary.reachedGarage);
  // The request is retried, 5 s of game time apart, while start-up waits: at 0, 5, ... 20 s
  // of the 25 s run. Each attempt waits for its refusal on the loopback, so on a loaded
  // machine the last one can fall past the end of the run.
  const size_t attempts = run.FormsTo(DAL::RoutePath::Account::Authorization);
  EXPECT_GE(attempts, 4u);
  EXPECT_LE(attempts, 5u);
}

TEST_F(StartupAcceptanceTest, ConfigurationHostDownRetriesTheDownload) {
  const std::string host = fmt::format("http://127.0.0.1:{}/", ClosedLoopbackPort());
  ClientRun run = RunClient([&](ClientOptions& options) {
    options.frames = 1300;  // a little over 21 s of game time
    options.configHost = host;
    options.checkHost = "localhost";
  });
  ASSERT_EQ(run.exitCode, 0) << run.log;
  EXPECT_TRUE(run.Started(2));
  EXPECT_FALSE(run.Succeeded(2));
  // One attempt at once and one every 5 s: the Part's 1000 attempts are far from spent.
  const size_t attempts = run.Count("Fail get to connect:" + host + "config_");
  EXPECT_GE(attempts, 4u) << run.log;
  EXPECT_LE(attempts, 5u) << run.log;
  EXPECT_FALSE(run.Has("the configuration could not be downloaded"));
}

TEST_F(StartupAcceptanceTest, WritesParkedWhileThePeerWasDownReachItInOrderOnTheNextStart) {
  ClientRun first = RunClient({}, [](ClientRuntime& runtime) {
    runtime.SetGarageAction([&runtime] {
      // The peer goes down: both writes fail their five attempts and are parked, in order.
      runtime.Peers().GameServer()->Stop();
      DAL::Legacy::UserAPI::SetKeys(7);
      DAL::Legacy::UserAPI::SetRate(1234);
    });
  });
  ASSERT_EQ(first.exitCode, 0) << first.log;
  ASSERT_TRUE(first.summary.reachedGarage);
  ASSERT_GE(DataTransfer::Postpone::PostponeController::GetTasksToSync().size(), 2u) << first.log;

  ClientRun second = RunClient();
  ASSERT_EQ(second.exitCode, 0) << second.log;
  ASSERT_TRUE(second.summary.reachedGarage);
  // The peer keeps what it received in its data folder: look at the second run only.
  size_t secondStart = 0;
  for (size_t i = 0; i < second.forms.size(); ++i) {
    if (second.forms[i].path == DAL::RoutePath::Account::Authorization) secondStart = i;
  }
  const std::vector<peers::RecordedForm> forms(second.forms.begin() + static_cast<long>(secondStart),
                                               second.forms.end());
  std::vector<std::string> values;
  size_t authorization = forms.size(), firstWrite = forms.size(), profile = forms.size();
  for (size_t i = 0; i < forms.size(); ++i) {
    const peers::RecordedForm& form = forms[i];
    if (form.path == DAL::RoutePath::Account::Authorization && authorization == forms.size()) authorization = i;
    if (form.path == DAL::RoutePath::Legacy::UserData::SetNum) {
      if (firstWrite == forms.size()) firstWrite = i;
      bool token = false;
      for (const auto& [name, value] : form.fields) {
        if (name == "val") values.push_back(value);
        if (name == "token") token = !value.empty();
      }
      EXPECT_TRUE(token) << "sent with the current token";
    }
    if (form.path == DAL::RoutePath::UserData::GetProfile && profile == forms.size()) profile = i;
  }
  // The new player's training state is parked first when it was still queued as the peer
  // went down; on a loaded machine it may have reached the peer before that.
  // So may the coin balance of the daily gift of the first garage visit (300).
  std::vector<std::string> parked = values;
  while (!parked.empty() && (parked.front() == "2" || parked.front() == "300")) parked.erase(parked.begin());
  EXPECT_EQ(parked, (std::vector<std::string>{"7", "1234"})) << testing::PrintToString(values);
  EXPECT_LT(authorization, firstWrite);
  EXPECT_LT(firstWrite, profile) << "the parked writes go before the user data loads\n" << second.log;
  EXPECT_TRUE(DataTransfer::Postpone::PostponeController::GetTasksToSync().empty());
}

// The client is killed (no exit, no flush, no destructor) while its queue still holds writes:
// one between two of its attempts, one not sent yet. The next start sends both, in order.
TEST_F(StartupAcceptanceTest, WritesStillQueuedWhenTheClientIsKilledReachThePeerOnTheNextStart) {
  EXPECT_EXIT(
      {
        RunClient({}, [](ClientRuntime& runtime) {
          runtime.SetGarageAction([&runtime] {
            // The server refuses the writes without applying them: they keep being retried.
            runtime.Peers().GameServer()->SetBehaviour(DAL::RoutePath::Legacy::UserData::SetNum,
                                                      {.status = 500, .body = "server error"});
            DAL::Legacy::UserAPI::SetKeys(7);
            DAL::Legacy::UserAPI::SetRate(1234);
            DateManager::Instance()->StartTask([]() -> platform::Task {
              co_await QuelYielders::WaitForSeconds(0.5f);  // the first attempt has failed by now
              std::_Exit(0);
            });
          });
        });
        std::_Exit(1);  // the run ended before the kill
      },
      ::testing::ExitedWithCode(0), "");

  ClientRun second = RunClient();
  ASSERT_EQ(second.exitCode, 0) << second.log;
  ASSERT_TRUE(second.summary.reachedGarage);
  std::vector<std::string> values;
  size_t authorization = second.forms.size(), profile = second.forms.size(), lastWrite = 0;
  for (size_t i = 0; i < second.forms.size(); ++i) {
    const peers::RecordedForm& form = second.forms[i];
    if (form.path == DAL::RoutePath::Account::Authorization) authorization = i;  // the last one: this run's
  }
  for (size_t i = authorization; i < second.forms.size(); ++i) {
    const peers::RecordedForm& form = second.forms[i];
    if (form.path == DAL::RoutePath::UserData::GetProfile && profile == second.forms.size()) profile = i;
    if (form.path != DAL::RoutePath::Legacy::UserData::SetNum) continue;
    for (const auto& [name, value] : form.fields) {
      if (name == "val" && (value == "7" || value == "1234")) values.push_back(value), lastWrite = i;
    }
  }
  EXPECT_EQ(values, (std::vector<std::string>{"7", "1234"})) << second.log;
  EXPECT_LT(lastWrite, profile) << "sent again before the user data loads";
  EXPECT_EQ(DataTransfer::UserData::Keys, 7);
  EXPECT_EQ(DataTransfer::UserData::Rate, 1234);
  EXPECT_TRUE(DataTransfer::Postpone::PostponeController::GetTasksToSync().empty());
}

}  // namespace
