#include "app/ClientRuntime.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "app/AnalyticsReport.h"
#include "app/CaptureMatch.h"
#include "app/ClientModules.h"
#include "app/MatchJobConfig.h"
#include "app/MatchModes.h"
#include "app/RoyaleMatch.h"
#include "app/StopSignals.h"
#include "core/CoreReset.h"
#include "core/GameModules.h"
#include "core/loading/LevelLoader.h"
#include "core/startup/GameStartController.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/http/Http.h"
#include "platform/log/Log.h"
#include "platform/realtime/Realtime.h"
#include "platform/realtime/SharedRealtime.h"
#include "platform/render/ScenePicture.h"
#include "platform/render/ScenePictureSeries.h"
#include "platform/resource/Resources.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "platform/time/ManualClock.h"
#include "platform/time/ThreadCpuTime.h"
#include "platform/time/SteadyClock.h"
#include "platform/time/Time.h"
#include "platform/ui/UI.h"
#include "scenes/GameScenes.h"
#include "server/PingController.h"
#include "server/ServerConfigHelper.h"
#include "server/TransferController.h"
#include "server/storage.h"
#include "server/userdata/UserData.h"
#include "ui/MenuController.h"

namespace {

constexpr const char* kAppName = "shooter-client";
constexpr int kDefaultFrameRate = 60;
// An unpaced frame waits at most this long for a loopback reply that is on its way, so that
// game time does not run ahead of the peers.
constexpr auto kReplyWait = std::chrono::milliseconds(2);
// How often the frames look for an opponent process that ended early.
constexpr auto kOpponentPollEvery = std::chrono::milliseconds(100);
// The embedded peers are on loopback: the internet check resolves the loopback name.
constexpr const char* kLoopbackHost = "localhost";

std::string PlayerName(const ClientOptions& options) {
  return options.opponent > 0 ? "Rival" + std::to_string(options.opponent) : "Rookie";
}

using platform::ThreadCpuSeconds;

std::string ProfileLine() {
  return "player \"" + std::string(DataTransfer::UserData::Name) + "\" " + MatchFinish::Format(MatchFinish::ReadProfile());
}

// This program's own file, so that an opponent started from it is named like it in the
// process list (an exec of /proc/self/exe would name it "exe").
std::string OwnExecutable() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("/proc/self/exe") : self.string();
}

}  // namespace

ClientRuntime::ClientRuntime(ClientOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out), player_(PlayerName(options_)) {
  if (options_.match && StoryRoad::Plays(*options_.match)) {
    story_.emplace();
  } else if (options_.match && OfflineMatch::Plays(*options_.match)) {
    offline_.emplace(*options_.match);
  } else if (options_.match) {
    match_.emplace(*options_.match, options_.opponent > 0);
    match_->leaveEarly = options_.leaveEarly;
  }
  if (!options_.buildMap.empty()) buildMap_.emplace(options_.buildMap, options_.match.has_value());
  if (options_.ads) ads_.emplace();
  if (options_.shop) shop_.emplace();
  if (options_.claim) claim_.emplace();
  if (options_.vip) vip_.emplace();
  if (options_.social) social_.emplace(options_.opponent > 0, [this](const std::string& line) { out_ << line << std::endl; });
  if (!options_.optionsRename.empty()) optionsRoad_.emplace(options_.optionsRename);
  if (options_.training) {
    training_.emplace();
    player_.AcceptTraining();
  }
  // A release build prints warnings and errors; --log (or a debug build) prints everything.
  const bool printAll = options_.printAllLog || platform::Application::Build().debugBuild;
  logSink_ = platform::Log::AddSink([this, printAll](const platform::LogLine& line) {
    if (!printAll && line.level == platform::LogLevel::Info) return;
    // Flushed line by line: whoever follows a run (a person, a test, a log file) sees it live.
    out_ << '[' << platform::Log::LevelName(line.level) << "] " << line.text << '\n' << std::flush;
  });
}

ClientRuntime::~ClientRuntime() { platform::Log::RemoveSink(logSink_); }

bool ClientRuntime::StartServices() {
  const bool embeddedGameServer = options_.configHost.empty();
  const bool embeddedRoomServer = options_.roomServerHost.empty() && embeddedGameServer;
  EmbeddedPeersOptions peers;
  peers.dataDir = platform::DataFolders::PersistentDataPath();
  peers.assetsDir = platform::Resources::AssetsRoot();
  peers.startGameServer = embeddedGameServer;
  peers.startRoomServer = embeddedRoomServer;
  // A match run plays a short match: the peer serves a short clock.
  if (options_.match) peers.configValues = MatchJobConfig::ConfigValues();
  peers.chatServerRequired = options_.social;
  if (!options_.roomServerHost.empty()) {
    peers.roomServerHost = options_.roomServerHost;
    peers.roomServerPort = options_.roomServerPort;
  }
  if (!peers_.Start(peers)) return false;
  if (peersReady_) peersReady_(peers_);

  ServerConfigHelper::SetConfigRoot(embeddedGameServer ? peers_.GameServer()->BaseUrl() : options_.configHost);
  if (embeddedGameServer) AnalyticsReport::UseLocalServiceKeys();
  if (!options_.checkHost.empty()) {
    storage::Hosts::CheckIntetHost = options_.checkHost;
  } else {
    storage::Hosts::CheckIntetHost = embeddedGameServer ? kLoopbackHost : std::string(BuildAddresses::CheckHost);
  }
  // The garage's connectivity watch probes the same host as the start-up check.
  PingController::checkHost = storage::Hosts::CheckIntetHost;
  platform::Log::Info("client: configuration host {}", ServerConfigHelper::ConfigRoot());
  return StartOpponents();
}

// Each opponent is this program again, with a data folder of its own under ours, pointed at
// the services this process uses; its output goes to a log file in its folder.
bool ClientRuntime::StartOpponents() {
  if (match_ && options_.opponent == 0 &&
      1 + options_.opponents < MatchJobConfig::PlayersToStart(*options_.match)) {
    platform::Log::Warning("client: a {} match leaves its warm-up with {} players; with {} this run ends in the warm-up",
                           MatchModes::Name(*options_.match), MatchJobConfig::PlayersToStart(*options_.match),
                           1 + options_.opponents);
  }
  if ((!options_.match && !options_.social) || options_.opponents <= 0) return true;
  const std::filesystem::path root = platform::DataFolders::PersistentDataPath() / OpponentsFolder;
  for (int n = 1; n <= options_.opponents; ++n) {
    const std::filesystem::path dir = root / std::to_string(n);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
      platform::Log::Error("client: cannot make the opponent folder {}: {}", dir.string(), error.message());
      return false;
    }
    OpponentLaunch launch;
    launch.executable = opponentExecutable_.empty() ? OwnExecutable() : opponentExecutable_;
    launch.logFile = dir / "client.log";
    launch.args = {"--opponent", std::to_string(n), "--data-dir", dir.string(), "--config-host",
                   ServerConfigHelper::ConfigRoot(), "--check-host", storage::Hosts::CheckIntetHost};
    if (options_.match) launch.args.insert(launch.args.end(), {"--match", std::string(MatchModes::Name(*options_.match))});
    if (options_.social) launch.args.push_back("--social");
    if (peers::RoomServerPeer* rooms = peers_.RoomServer()) {
      launch.args.insert(launch.args.end(), {"--room-server", "127.0.0.1:" + std::to_string(rooms->Port())});
    } else if (!options_.roomServerHost.empty()) {
      launch.args.insert(launch.args.end(), {"--room-server", options_.roomServerHost + ":" +
                                                                  std::to_string(options_.roomServerPort)});
    }
    if (options_.unpaced) {
      launch.args.insert(launch.args.end(), {"--unpaced", "--frame-step", std::to_string(options_.frameStep)});
    }
    if (options_.printAllLog) launch.args.push_back("--log");
    if (opponents_.Spawn(launch) < 0) return false;
    platform::Log::Info("client: opponent {} plays from {}", n, dir.string());
  }
  return true;
}

void ClientRuntime::StartPictures() {
  if (!options_.screenshotEvery) return;
  platform::ScenePictureOptions picture;
  picture.title = PlayerName(options_);
  platform::ScenePictureSeries::Start(options_.screenshot, *options_.screenshotEvery, picture);
}

bool ClientRuntime::Start() {
  using namespace platform;
  PlatformRuntime::Reset();
  GameModules& modules = ClientModules::Install();
  // A run starts from a clean program, as a new process would.
  CoreReset::ResetAll();
  const std::filesystem::path dataDir =
      options_.dataDir.empty() ? DataFolders::DefaultDataFolder(kAppName) : std::filesystem::path(options_.dataDir);
  DataFolders::Configure(dataDir);
  // Before anything in the folder is opened: its stores, the embedded server's database, the
  // opponents' folders.
  if (!folderLock_.Acquire(DataFolders::PersistentDataPath())) {
    Log::Error("client: {}; one run per data folder, this one stops", folderLock_.Error());
    return false;
  }
  DeviceId::Initialize();
  if (!Storage::Open(DataFolders::PersistentDataPath())) {
    Log::Error("client: cannot open the settings stores in {}", DataFolders::PersistentDataPath().string());
    return false;
  }
  Resources::SetAssetsRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "assets");
  if (!StartServices()) return false;

  if (options_.unpaced) {
    Time::SetClock(std::make_shared<ManualClock>());
  } else {
    Time::SetClock(std::make_shared<SteadyClock>());
  }
  modules.RegisterRun();
  StartPictures();
  if (!options_.audioOut.empty() && !AudioMixer::StartRecording(options_.audioOut)) return false;
  Log::Info("client: data folder {}", DataFolders::PersistentDataPath().string());
  return SceneManager::LoadScene(GameScenes::Start);
}

bool ClientRuntime::LimitReached() const {
  if (options_.frames && summary_.frames >= *options_.frames) return true;
  if (options_.seconds && platform::Time::GameTimeAsDouble() >= *options_.seconds) return true;
  if (options_.frames || options_.seconds) return false;
  if (offline_) return offline_->Over();
  if (story_) return story_->Over();
  if (ads_) return ads_->Finished() || platform::Time::GameTimeAsDouble() >= kUnlimitedRunCap;
  // The road gives up on its own after a while; the member plays on until the leader ends it.
  if (social_ && !social_->Finished()) return false;
  if (social_ && social_->Failed()) return true;
  if (social_ && !match_) {
    return options_.opponent == 0 ? quietFrames_ >= kSettledFrames : platform::Time::GameTimeAsDouble() >= kOpponentRunCap;
  }
  if (training_) return training_->Over();
  if (match_) return matchOver_ || MatchCapReached();
  if (buildMap_) return buildMap_->Finished() || platform::Time::GameTimeAsDouble() >= kUnlimitedRunCap;
  if (shop_) return shop_->Finished() || platform::Time::GameTimeAsDouble() >= kUnlimitedRunCap;
  if (claim_) return claim_->Finished() || platform::Time::GameTimeAsDouble() >= kUnlimitedRunCap;
  if (vip_) return vip_->Finished() || platform::Time::GameTimeAsDouble() >= kUnlimitedRunCap;
  if (optionsRoad_) return optionsRoad_->Finished() || platform::Time::GameTimeAsDouble() >= kUnlimitedRunCap;
  return quietFrames_ >= kSettledFrames || platform::Time::GameTimeAsDouble() >= kUnlimitedRunCap;
}

// Without a limit: the main process ends a match once everybody has been in its room for a
// while; an opponent plays on until the main one ends it (or its cap).
bool ClientRuntime::MatchOver() {
  const double now = platform::Time::GameTimeAsDouble();
  const MatchPlayer::State state = match_->CurrentState();
  if (state == MatchPlayer::State::NoRoom || MatchCapReached()) return true;
  const bool royale = *options_.match == GameMode::Battle_Royale;
  if (royale) {
    RoyaleMatch::Frame();
    if (options_.opponent == 0 && RoyaleMatch::Over(state, finish_.CurrentState(), now)) return true;
  }
  if (MatchPlayedOut()) return true;
  if (options_.opponent > 0) return false;
  const bool enoughToStart = 1 + options_.opponents >= MatchJobConfig::PlayersToStart(*options_.match);
  // A royale's lobby waits for its players: with too few it never starts either.
  if (royale && enoughToStart) return false;
  if (CaptureMatch::PlaysToTheEnd(match_->Mode())) return false;
  if (enoughToStart) return false;
  const bool together =
      state == MatchPlayer::State::InRoom && MatchPlayer::PlayersInRoom() >= 1 + options_.opponents;
  if (!together) {
    togetherSince_ = -1;
    return false;
  }
  if (togetherSince_ < 0) {
    togetherSince_ = now;
    platform::Log::Info("client: all {} players are in the room", 1 + options_.opponents);
  }
  return now - togetherSince_ >= kMatchTogetherSeconds;
}

bool ClientRuntime::MatchCapReached() const {
  const double cap = options_.opponent > 0                        ? kOpponentRunCap
                     : *options_.match == GameMode::Battle_Royale ? RoyaleMatch::kRunCap
                                                                  : kMatchRunCap;
  double elapsed = platform::Time::GameTimeAsDouble();
  // Unpaced, game time races ahead of the other processes of the match, which start and
  // play in real time: a cap on game time alone would end the run before they arrive.
  if (options_.unpaced) {
    elapsed = std::min(elapsed, std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count());
  }
  return elapsed >= cap;
}

bool ClientRuntime::MatchPlayedOut() {
  if (!finish_.Done()) return false;
  // A player who left the match is done; the opponents' match is no longer this run's.
  if (options_.opponent > 0 || match_->LeftEarly()) return true;
  // The main process waits for its opponents' own ends: their rewards reach the server too.
  if (opponents_.Running() > 0 && opponents_.Poll() > 0) return false;
  return true;
}

bool ClientRuntime::GarageQuiet() const {
  if (!summary_.reachedGarage || LevelLoader::IsLoading() || player_.IdleFrames() == 0) return false;
  if (platform::Ref<MenuController> menu = MenuController::Instance(); menu && menu->OpenedMenuCount() > 0) return false;
  if (platform::SharedHttpClient().InFlight() > 0) return false;
  platform::Ref<TransferController> transfer = TransferController::Instance();
  return !transfer || (transfer->QueuedCount() == 0 && !transfer->IsSending());
}

std::string ClientRuntime::CurrentWork() {
  std::string work = "scene " + platform::SceneManager::GetActiveScene().Name();
  if (auto* start = platform::Object::FindObjectOfType<GameStartController>()) {
    const GameStepDriver& driver = start->Driver();
    if (!driver.IsFinished()) {
      const GameStep& step = *driver.Steps()[driver.CurrentStepIndex()];
      work += ", step " + std::to_string(driver.CurrentStepIndex()) + " " + step.ToString();
    }
  }
  return work;
}

void ClientRuntime::NoteFrameCost(double cpuSeconds) {
  if (cpuSeconds > summary_.heaviestFrameCpuSeconds) {
    summary_.heaviestFrameCpuSeconds = cpuSeconds;
    summary_.heaviestFrame = summary_.frames;
    summary_.heaviestFrameWork = CurrentWork();
  }
}

void ClientRuntime::AfterFrame() {
  ++summary_.frames;
  if (!summary_.reachedGarage && platform::SceneManager::GetActiveScene().Name() == storage::Scene::GARAGE_PLAYER) {
    summary_.reachedGarage = true;
    summary_.garageFrame = summary_.frames;
    platform::Log::Info("client: reached {} on frame {}", storage::Scene::GARAGE_PLAYER, summary_.frames);
    out_ << "client: start: " << ProfileLine() << std::endl;
    if (match_) finish_.NoteProfileBefore();
    // A deathmatch is played on the player's own map: one is built first when there is none.
    if (match_ && !buildMap_ && *options_.match == GameMode::Death_Match && options_.opponent == 0 &&
        !BuildMapRoad::HasFinishedMap()) {
      buildMap_.emplace("Arena of " + PlayerName(options_), true);
    }
    if (garageAction_) garageAction_();
  }
  quietFrames_ = GarageQuiet() ? quietFrames_ + 1 : 0;
  const bool opponentsMayEnd = finish_.CurrentState() != MatchFinish::State::Playing;
  if (const auto now = std::chrono::steady_clock::now(); opponents_.Running() > 0 && now >= nextOpponentPoll_) {
    nextOpponentPoll_ = now + kOpponentPollEvery;
    if (opponents_.Poll() < options_.opponents && !opponentsMayEnd)
      platform::Log::Warning("client: an opponent process ended before the run");
  }
  if (shop_ && summary_.reachedGarage) shop_->Frame(quietFrames_ >= kSettledFrames);
  if (offline_ && summary_.reachedGarage) offline_->Frame(quietFrames_ >= kSettledFrames);
  if (story_ && summary_.reachedGarage) story_->Frame(quietFrames_ >= kSettledFrames);
  if (ads_ && summary_.reachedGarage) ads_->Frame(quietFrames_ >= kSettledFrames);
  if (claim_ && summary_.reachedGarage) claim_->Frame(quietFrames_ >= kSettledFrames);
  if (vip_ && summary_.reachedGarage) vip_->Frame(quietFrames_ >= kSettledFrames);
  if (optionsRoad_ && summary_.reachedGarage) optionsRoad_->Frame(quietFrames_ >= kSettledFrames);
  if (training_) training_->Frame();
  if (buildMap_ && !buildMap_->Finished() && summary_.reachedGarage) {
    buildMap_->Frame(quietFrames_ >= kSettledFrames);
  } else if (social_ && summary_.reachedGarage && !social_->Finished()) {
    social_->Frame(quietFrames_ >= kSettledFrames);
  } else if (match_ && summary_.reachedGarage && SocialRoadLetsMatchGo()) {
    const MatchPlayer::State was = match_->CurrentState();
    match_->Frame(quietFrames_ >= kSettledFrames);
    if (match_->LeftEarly()) finish_.NoteLeftEarly();
    if (was != MatchPlayer::State::InRoom && match_->CurrentState() == MatchPlayer::State::InRoom) {
      finish_.NoteProfileBefore();
      out_ << "client: in the room: " << ProfileLine() << std::endl;
    }
    finish_.Frame(quietFrames_ >= kSettledFrames);
    matchOver_ = MatchOver();
  }
}

int ClientRuntime::Run() {
  using namespace platform;
  const StopSignals signals;
  parentAtStart_ = getppid();
  startedAt_ = std::chrono::steady_clock::now();
  if (!Start()) {
    Shutdown();
    return 1;
  }
  auto* manual = dynamic_cast<ManualClock*>(&Time::GetClock());
  auto nextFrame = std::chrono::steady_clock::now();
  double cpuTotal = 0;
  // The active scene's name, read again only when another scene becomes active.
  Scene frameScene;
  std::string frameSceneName;
  while (!Application::IsQuitRequested() && !LimitReached() && !StopRequested()) {
    if (manual) {
      const auto waitUntil = std::chrono::steady_clock::now() + kReplyWait;
      while (SharedHttpClient().InFlight() > 0 && std::chrono::steady_clock::now() < waitUntil) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      }
      if (social_ && social_->AwaitsPartyAnswer()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(options_.frameStep));
      }
      manual->Advance(options_.frameStep);
    } else {
      const int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kDefaultFrameRate;
      nextFrame += std::chrono::nanoseconds(1'000'000'000LL / fps);
      std::this_thread::sleep_until(nextFrame);
    }
    if (const Scene active = SceneManager::GetActiveScene(); active != frameScene) {
      frameScene = active;
      frameSceneName = active.Name();
    }
    // Three clock reads a frame: the thread's CPU clock is a system call here, not a cheap read.
    const double before = ThreadCpuSeconds();
    Engine::Step();
    const double stepped = ThreadCpuSeconds();
    player_.Frame();
    AfterFrame();
    const double done = ThreadCpuSeconds();
    cpuTotal += done - before;
    NoteFrameCost(done - before);
    sceneFrames_.Add(frameSceneName, summary_.frames, stepped - before, done - stepped);
  }
  summary_.gameSeconds = Time::GameTimeAsDouble();
  summary_.quitByGame = Application::IsQuitRequested();
  summary_.cpuSecondsPerFrame = summary_.frames > 0 ? cpuTotal / static_cast<double>(summary_.frames) : 0;
  summary_.stopSignal = StopSignals::Received();
  if (match_) {
    summary_.matchState = match_->CurrentState();
    summary_.room = match_->RoomName();
    summary_.players = MatchReport::Players(match_->Walked());
  }
  // The opponents stop with this process's last frame, not after its picture and reports:
  // unpaced they would play on for many game seconds, so their own reports would show the
  // match at another moment than this one, and their logs are complete before ours reads them.
  opponents_.EndAll();
  PrintSummary();
  bool pictureFailed = false;
  if (!options_.screenshot.empty()) {
    platform::ScenePictureOptions picture;
    picture.title = PlayerName(options_);
    pictureFailed = !WriteScenePicture(options_.screenshot, picture);
    if (!pictureFailed) out_ << "client: picture of the scene in " << options_.screenshot << '\n';
  }
  const bool analyticsFailed = !options_.analyticsOut.empty() && !AnalyticsReport::WriteJsonLines(options_.analyticsOut);
  if (!options_.analyticsOut.empty() && !analyticsFailed) out_ << "client: analytics record in " << options_.analyticsOut << '\n';
  if (!options_.audioOut.empty()) {
    platform::AudioMixer::StopRecording();
    out_ << "client: mixed sound in " << options_.audioOut << " ("
         << static_cast<double>(platform::AudioMixer::RecordedFrames()) / platform::AudioMixer::SampleRate << " s)\n";
  }
  Shutdown();
  // As a shell reports a program ended by the signal, though this one printed its report.
  if (summary_.stopSignal != 0) return 128 + summary_.stopSignal;
  const bool noRoom = summary_.matchState == MatchPlayer::State::NoRoom;
  const bool buildFailed = buildMap_ && (!buildMap_->Finished() || buildMap_->Failed());
  const bool adsFailed = ads_ && (!ads_->Finished() || ads_->Failed());
  const bool shopFailed = shop_ && (!shop_->Finished() || shop_->Failed());
  const bool claimFailed = claim_ && (!claim_->Finished() || claim_->Failed());
  const bool vipFailed = vip_ && (!vip_->Finished() || vip_->Failed());
  const bool socialFailed = social_ && (!social_->Finished() || social_->Failed());
  const bool optionsFailed = optionsRoad_ && (!optionsRoad_->Finished() || optionsRoad_->Failed());
  return noRoom || pictureFailed || buildFailed || analyticsFailed || adsFailed || shopFailed || claimFailed ||
                 vipFailed || socialFailed || optionsFailed
             ? 1
             : 0;
}

// With the social road the leader's match waits for the party, and the member's follows the
// leader once the leader has started it.
bool ClientRuntime::SocialRoadLetsMatchGo() {
  if (!social_) return true;
  if (social_->Failed()) return false;
  if (options_.opponent == 0) return social_->PartyReady();
  if (!SocialRoad::FollowingLeader()) return false;
  match_->Follow();
  return true;
}

bool ClientRuntime::StopRequested() const {
  if (StopSignals::Received() != 0) return true;
  // An opponent whose main process is gone stops (the death signal covers the same case).
  return options_.opponent > 0 && getppid() != parentAtStart_;
}

void ClientRuntime::PrintSummary() {
  out_ << "client: ran " << summary_.frames << " frames, " << summary_.gameSeconds << " s of game time"
       << (summary_.quitByGame ? ", quit by the game" : "") << '\n';
  if (summary_.reachedGarage) {
    out_ << "client: in " << storage::Scene::GARAGE_PLAYER << " since frame " << summary_.garageFrame << "; "
         << ProfileLine() << '\n';
  }
  if (summary_.stopSignal != 0) out_ << "client: stopped by signal " << summary_.stopSignal << '\n';
  if (offline_) offline_->Print(out_);
  if (story_) story_->Print(out_);
  if (training_) training_->Print(out_);
  if (summary_.matchState) {
    out_ << "client: " << MatchModes::Name(*options_.match) << " match: " << MatchPlayer::StateName(*summary_.matchState);
    if (!summary_.room.empty()) out_ << " \"" << summary_.room << "\", scene " << platform::SceneManager::GetActiveScene().Name();
    out_ << ", " << summary_.players.size() << " player(s)\n";
    for (const MatchReportLine& line : summary_.players) out_ << "client: " << MatchReport::Format(line) << '\n';
    for (const std::string& line : MatchReport::LifeLines()) out_ << "client: " << line << '\n';
    if (options_.opponent == 0) {
      const std::filesystem::path opponents = platform::DataFolders::PersistentDataPath() / OpponentsFolder;
      for (const std::string& line : MatchReport::OpponentBannerLines(opponents, options_.opponents)) out_ << "client: " << line << '\n';
    }
    if (const std::string capture = CaptureMatch::Report(); !capture.empty()) out_ << "client: " << capture << '\n';
    if (*options_.match == GameMode::Battle_Royale) {
      out_ << "client: " << RoyaleMatch::Summary() << '\n' << "client: " << RoyaleMatch::LootSummary() << '\n';
    }
    finish_.Print(out_);
  }
  if (buildMap_) out_ << "client: " << buildMap_->Report() << '\n';
  if (ads_) out_ << "client: " << ads_->Report() << '\n';
  AnalyticsReport::Print(out_);
  if (shop_) out_ << "client: " << shop_->Report() << '\n';
  if (claim_) claim_->Print(out_);
  if (vip_) out_ << "client: " << vip_->Report() << '\n';
  if (social_) {
    social_->Print(out_, options_.opponent == 0 ? platform::DataFolders::PersistentDataPath() / OpponentsFolder / "1" / "client.log"
                                                : std::filesystem::path());
  }
  if (optionsRoad_) out_ << "client: " << optionsRoad_->Report() << '\n';
  out_ << "client: main-thread CPU " << summary_.cpuSecondsPerFrame * 1e6 << " us a frame; heaviest frame "
       << summary_.heaviestFrame << " (" << summary_.heaviestFrameCpuSeconds * 1e3 << " ms, "
       << summary_.heaviestFrameWork << ")\n";
  sceneFrames_.Print(out_);
  const std::string screen = platform::UI::Dump();
  if (!screen.empty()) out_ << "client: screen\n" << screen;
}

void ClientRuntime::Shutdown() {
  // First, while the peers still answer, so that the opponents end their runs cleanly.
  opponents_.EndAll();
  platform::Storage::Close();
  platform::Engine::Reset();
  platform::ResetSharedHttpClient();
  platform::ResetSharedRealtime();
  peers_.Stop();
  folderLock_.Release();
}
