#pragma once
// One run of the client: sets up the data folder, the settings stores, the outside services
// (embedded peers unless the options name outside ones) and the frame loop, registers the
// scenes, loads the start scene and steps frames, with the scripted player answering the
// screen, until the game quits, a limit of the options is reached or (without a limit) the
// garage is reached and settled. Every log line is printed as it is written.
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/ClientOptions.h"
#include "app/DataFolderLock.h"
#include "app/EmbeddedPeers.h"
#include "app/MatchFinish.h"
#include "app/AdsRoad.h"
#include "app/BuildMapRoad.h"
#include "app/ShopRoad.h"
#include "app/ClaimRoad.h"
#include "app/MatchPlayer.h"
#include "app/MatchReport.h"
#include "app/OfflineMatch.h"
#include "app/OptionsRoad.h"
#include "app/OpponentProcesses.h"
#include "app/SceneFrames.h"
#include "app/ScriptedPlayer.h"
#include "app/SocialRoad.h"
#include "app/StoryRoad.h"
#include "app/TrainingRoad.h"
#include "app/VipRoad.h"

struct ClientRunSummary {
  long long frames = 0;
  double gameSeconds = 0;
  bool quitByGame = false;
  bool reachedGarage = false;
  long long garageFrame = -1;        // the first frame on which the garage scene was active
  double cpuSecondsPerFrame = 0;     // main thread, mean over the run
  long long heaviestFrame = -1;
  double heaviestFrameCpuSeconds = 0;
  std::string heaviestFrameWork;     // the scene and start-up step of the heaviest frame
  int stopSignal = 0;                // SIGINT or SIGTERM that ended the run, 0 for none
  // With --match: how far the player got, the room, and every player at the end.
  std::optional<MatchPlayer::State> matchState;
  std::string room;
  std::vector<MatchReportLine> players;
};

class ClientRuntime {
 public:
  // Without a limit a run ends at most this long after it began (game time).
  static constexpr double kUnlimitedRunCap = 120.0;
  // Frames in a row the garage must stay quiet (nothing to answer, no panel, no request on its
  // way) before a run without a limit ends.
  static constexpr long long kSettledFrames = 60;
  // A match run without a limit ends once the match has been played to its end, its finish
  // screen closed and the garage settled (and, for the main process, every opponent has
  // ended its own run), or at the cap. A run with too few players for the match to start
  // ends once every player has been in the room together this long (game time).
  static constexpr double kMatchTogetherSeconds = 30.0;
  static constexpr double kMatchRunCap = 300.0;
  // An opponent process without a limit stops by itself at this cap.
  static constexpr double kOpponentRunCap = 900.0;
  // The opponents' data folders, under the main data folder.
  static constexpr const char* OpponentsFolder = "opponents";

  ClientRuntime(ClientOptions options, std::ostream& out);
  ~ClientRuntime();
  ClientRuntime(const ClientRuntime&) = delete;
  ClientRuntime& operator=(const ClientRuntime&) = delete;

  // Runs once the embedded peers have started, before the client does (tests set behaviours).
  void SetPeersReady(std::function<void(EmbeddedPeers&)> action) { peersReady_ = std::move(action); }
  // Runs once, in the frame loop, when the garage is first reached.
  void SetGarageAction(std::function<void()> action) { garageAction_ = std::move(action); }

  // 0 on a clean run; 1 when start-up itself failed (data folder in use, stores, peers), no
  // room was joined or the picture could not be written; 128 + the signal for a run ended by
  // SIGINT or SIGTERM (its report printed all the same).
  int Run();
  const ClientRunSummary& Summary() const { return summary_; }
  const ScriptedPlayer& Player() const { return player_; }
  // The peers started here (stopped after the run, their records still readable).
  EmbeddedPeers& Peers() { return peers_; }
  // The program opponent processes run (default: this one, by the path /proc/self/exe names,
  // so that they show in the process list under the program's own name).
  void SetOpponentExecutable(std::string path) { opponentExecutable_ = std::move(path); }
  const OpponentProcesses& Opponents() const { return opponents_; }
  const SceneFrames& FramesByScene() const { return sceneFrames_; }
  const MatchFinish& Finish() const { return finish_; }

 private:
  bool Start();
  bool StartServices();
  bool StartOpponents();
  void StartPictures();
  bool MatchOver();
  // The match's own end: played, finished and back in a settled garage (see MatchFinish).
  bool MatchPlayedOut();
  // The run's cap for its match: game time, or for an unpaced run the slower of game and wall time.
  bool MatchCapReached() const;
  bool StopRequested() const;
  bool LimitReached() const;
  bool GarageQuiet() const;
  // The frame's bookkeeping and the roads: the scripted player's work after its screen reading.
  void AfterFrame();
  // The frame's whole main-thread cost (the game's step, the player and the roads).
  void NoteFrameCost(double cpuSeconds);
  static std::string CurrentWork();
  void PrintSummary();
  void Shutdown();

  ClientOptions options_;
  std::ostream& out_;
  int logSink_ = 0;
  EmbeddedPeers peers_;
  ScriptedPlayer player_;
  std::function<void(EmbeddedPeers&)> peersReady_;
  std::function<void()> garageAction_;
  ClientRunSummary summary_;
  SceneFrames sceneFrames_;
  long long quietFrames_ = 0;
  std::optional<MatchPlayer> match_;
  std::optional<BuildMapRoad> buildMap_;
  std::optional<ShopRoad> shop_;
  std::optional<ClaimRoad> claim_;
  std::optional<VipRoad> vip_;
  std::optional<OfflineMatch> offline_;
  std::optional<AdsRoad> ads_;
  std::optional<SocialRoad> social_;
  bool SocialRoadLetsMatchGo();
  std::optional<OptionsRoad> optionsRoad_;
  std::optional<TrainingRoad> training_;
  std::optional<StoryRoad> story_;
  MatchFinish finish_;
  OpponentProcesses opponents_;
  // When the frames next look whether an opponent process ended (a wait call per process).
  std::chrono::steady_clock::time_point nextOpponentPoll_;
  std::string opponentExecutable_;
  DataFolderLock folderLock_;
  double togetherSince_ = -1;
  bool matchOver_ = false;
  std::chrono::steady_clock::time_point startedAt_;
  pid_t parentAtStart_ = 0;
};
