/*
 * Links finished sign-ins and won matches to the service's boards. Initialize creates the
 * platform's controller, whose constructor subscribes to that platform's sign-in event. The first
 * successful sign-in builds the three static boards through CallLeaderboardFirstLoadEvent, and
 * until then the lookups give null and no score goes out. After that, UpdateLeaderboard finds the
 * board by type and passes it to the controller's SendScore, which reads the current statistic and
 * reports it.
 */
#include "tasks/LeaderboardController.h"

#include "core/Defines.h"
#include "platform/log/Log.h"
#include "platform/services/GamesService.h"
#include "tasks/GPGManager.h"
#include "tasks/SocialServicesConnection.h"
#include "tasks/TaskHooks.h"

// Reads the stored statistic anew at each call, so a report carries the running total and not the
// gain since the last one. A type without a statistic, such as Challenge, gives 0.
int32_t Leaderboard::prefCounter() const {
  switch (type) {
    case LeaderboardType::TeamBattle: return TaskHooks::Read(TaskHooks::teamBattleWins);
    case LeaderboardType::DeathMatch: return TaskHooks::Read(TaskHooks::deathmatchWins);
    case LeaderboardType::Arena: return TaskHooks::Read(TaskHooks::maxScoreArena);
    default: return 0;
  }
}

void LeaderboardController::Initialize() {
  if (created) return;
  // Set on other platforms too, so Initialized() can be true while instance() is null.
  initialized = true;
  if (Defines::IOS()) {
    created = std::make_unique<GameCenterLeaderboardController>();
  } else if (Defines::Android()) {
    created = std::make_unique<GooglePlayLeaderboardController>();
  }
}

// Null for Challenge, and for the other types until CreateLeaderboards has run, so callers must
// test the result.
Leaderboard* LeaderboardController::GetLeaderboard(LeaderboardType type) {
  switch (type) {
    case LeaderboardType::TeamBattle: return teamBattleLeaderboard.get();
    case LeaderboardType::DeathMatch: return deathmatchLeaderboard.get();
    case LeaderboardType::Arena: return arenaLeaderboard.get();
    default: return nullptr;
  }
}

void LeaderboardController::UpdateLeaderboard(LeaderboardType type) {
  Leaderboard* board = GetLeaderboard(type);
  if (board && created) created->SendScore(*board);
}

void LeaderboardController::ShowLeaderboardUI(LeaderboardType type) {
  Leaderboard* board = GetLeaderboard(type);
  if (!board || !created) {
    platform::Log::Info("LEADERBOARDS: Not found Leaderboard");
    return;
  }
  created->ShowLeaderBoardUI(*board);
}

void LeaderboardController::CallLeaderboardFirstLoadEvent() {
  // The boards come before the event, so its listeners can already look them up.
  if (created) created->CreateLeaderboards();
  if (LeaderboardLoadEvent.Count() > 0) LeaderboardLoadEvent.Invoke();
}

void LeaderboardController::OnWinsCounterUpdated(GameMode mode) {
  // Challenge has no board, so a mode not matched below ends in UpdateLeaderboard without a
  // report. A Death_Match win picks DeathMatch, finds deathmatchLeaderboard and sends the
  // deathmatchWins total; an Arena win sends the best score, not a number of wins.
  LeaderboardType type = LeaderboardType::Challenge;
  if (mode == GameMode::Team_Battle) type = LeaderboardType::TeamBattle;
  else if (mode == GameMode::Death_Match) type = LeaderboardType::DeathMatch;
  else if (mode == GameMode::Arena) type = LeaderboardType::Arena;
  UpdateLeaderboard(type);
}

// Running this again destroys the earlier boards, so a pointer taken from GetLeaderboard must not
// be kept across it.
void LeaderboardController::CreateLeaderboards() {
  teamBattleLeaderboard = std::make_unique<Leaderboard>(Leaderboard{idTeamBattle, LeaderboardType::TeamBattle});
  deathmatchLeaderboard = std::make_unique<Leaderboard>(Leaderboard{idDeathmatch, LeaderboardType::DeathMatch});
  arenaLeaderboard = std::make_unique<Leaderboard>(Leaderboard{idArena, LeaderboardType::Arena});
}

void LeaderboardController::ResetForTests() {
  // Destroying the controller first lets its destructor unsubscribe from the sign-in event. The
  // two flags below must be cleared as well, or the next controller would ignore its first
  // sign-in.
  created.reset();
  initialized = false;
  teamBattleLeaderboard.reset();
  deathmatchLeaderboard.reset();
  arenaLeaderboard.reset();
  LeaderboardLoadEvent.Reset();
  GooglePlayLeaderboardController::isLeaderboardsCheckedAfterLogin = false;
  GameCenterLeaderboardController::isLeaderboardsCheckedAfterLogin = false;
}

GooglePlayLeaderboardController::GooglePlayLeaderboardController() {
  GPGManager::onSignInSuccess += Listener<>(&GooglePlayLeaderboardController::OnLeaderboardsLoaded);
}

GooglePlayLeaderboardController::~GooglePlayLeaderboardController() {
  GPGManager::onSignInSuccess -= Listener<>(&GooglePlayLeaderboardController::OnLeaderboardsLoaded);
}

void GooglePlayLeaderboardController::OnLeaderboardsLoaded() {
  // One sign-in is enough, so the listener removes itself; the flag also covers a controller
  // created later in the run.
  GPGManager::onSignInSuccess -= Listener<>(&GooglePlayLeaderboardController::OnLeaderboardsLoaded);
  if (isLeaderboardsCheckedAfterLogin) return;
  CallLeaderboardFirstLoadEvent();
  isLeaderboardsCheckedAfterLogin = true;
}

void GooglePlayLeaderboardController::ShowLeaderBoardUI(const Leaderboard& board) {
  platform::Log::Info("LEADERBOARDS: Step 2 - from GooglePlayLeaderboardController. Lets show LB with id {}", board.id);
  platform::GamesService::ShowLeaderboards();
}

void GooglePlayLeaderboardController::SendScore(const Leaderboard& board) {
  platform::GamesService::ReportScore(board.id, board.prefCounter());
  platform::Log::Info("GOOGLE PLAY GAMES: Leaderboard score updated");
}

GameCenterLeaderboardController::GameCenterLeaderboardController() {
  GameCenterSocialServiceConnection::onAuthFinished += Listener<bool, int>(&GameCenterLeaderboardController::OnAuthFinished);
}

GameCenterLeaderboardController::~GameCenterLeaderboardController() {
  GameCenterSocialServiceConnection::onAuthFinished -= Listener<bool, int>(&GameCenterLeaderboardController::OnAuthFinished);
}

void GameCenterLeaderboardController::OnAuthFinished(bool success, int) {
  // A failed sign-in leaves the flag false, so a later successful one still creates the boards.
  // This listener stays subscribed, and the flag alone stops repeats.
  if (!success || isLeaderboardsCheckedAfterLogin) return;
  CallLeaderboardFirstLoadEvent();
  isLeaderboardsCheckedAfterLogin = true;
}

void GameCenterLeaderboardController::ShowLeaderBoardUI(const Leaderboard&) { platform::GamesService::ShowLeaderboards(); }

void GameCenterLeaderboardController::SendScore(const Leaderboard& board) {
  platform::GamesService::ReportScore(board.id, board.prefCounter());
}
