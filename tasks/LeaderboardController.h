#pragma once
// The leaderboards of the platform's games service: team-battle wins, deathmatch wins and the
// best arena score. The boards exist from the first sign-in of the run; a score is sent after
// a won match of the board's mode and when the arena records a new best. One controller per
// run, for Android or iOS; elsewhere there is none and every call does nothing. Main thread only.
#include <memory>
#include <string>

#include "core/EventHandler.h"
#include "rooms/GameMode.h"

enum class LeaderboardType : int32_t { TeamBattle = 0, DeathMatch = 1, Arena = 2, Challenge = 3 };

struct Leaderboard {
  std::string id;
  LeaderboardType type = LeaderboardType::Challenge;
  // The score to report, read from the battle statistics when sent.
  int32_t prefCounter() const;
};

class LeaderboardController {
 public:
  // The old name of the type, kept for the callers that name it through the controller.
  using LeaderboardType = ::LeaderboardType;

  // The three store-side ids (the same for both services).
  static constexpr const char* idTeamBattle = "CgkIhZ7q5pQaEAIQDg";
  static constexpr const char* idDeathmatch = "CgkIhZ7q5pQaEAIQDw";
  static constexpr const char* idArena = "CgkIhZ7q5pQaEAIQEA";
  static constexpr int cntLeaderboards = 3;

  static inline Event<LeaderboardController> LeaderboardLoadEvent{EventStart::Empty};
  static inline std::unique_ptr<Leaderboard> teamBattleLeaderboard, deathmatchLeaderboard, arenaLeaderboard;

  virtual ~LeaderboardController() = default;

  static LeaderboardController* instance() { return created.get(); }
  static void Initialize();  // once per run
  static bool Initialized() { return initialized; }
  static Leaderboard* GetLeaderboard(LeaderboardType type);
  static void UpdateLeaderboard(LeaderboardType type);
  static void ShowLeaderboardUI(LeaderboardType type);
  static void CallLeaderboardFirstLoadEvent();
  // The win counter's notice after a won match: the board of that mode, if any.
  static void OnWinsCounterUpdated(GameMode mode);

  virtual void CreateLeaderboards();
  virtual void ShowLeaderBoardUI(const Leaderboard& board) = 0;
  virtual void SendScore(const Leaderboard& board) = 0;

  static void ResetForTests();

 private:
  static inline std::unique_ptr<LeaderboardController> created;
  static inline bool initialized = false;
};

class GooglePlayLeaderboardController : public LeaderboardController {
 public:
  static inline bool isLeaderboardsCheckedAfterLogin = false;
  GooglePlayLeaderboardController();
  ~GooglePlayLeaderboardController() override;
  void ShowLeaderBoardUI(const Leaderboard& board) override;
  void SendScore(const Leaderboard& board) override;

 private:
  static void OnLeaderboardsLoaded();
};

class GameCenterLeaderboardController : public LeaderboardController {
 public:
  static inline bool isLeaderboardsCheckedAfterLogin = false;
  GameCenterLeaderboardController();
  ~GameCenterLeaderboardController() override;
  void ShowLeaderBoardUI(const Leaderboard& board) override;
  void SendScore(const Leaderboard& board) override;

 private:
  static void OnAuthFinished(bool success, int errorCode);
};
