#pragma once
// The player's lifetime battle statistics, loaded from the server during the user-data load
// and sent back whole every time the garage scene has loaded, so that what a match counted
// reaches the server when the player returns. That write is held back while the statistics
// have not loaded (LoadedParts): a failed load must not overwrite the server's totals with
// zeros. Main thread only; reset by CoreReset.
#include <cstdint>

#include "platform/task/Task.h"
#include "rooms/GameMode.h"
#include "server/library/legacy/BattleStatisticInfo.h"

namespace DataTransfer {

class UserStatistic {
 public:
  UserStatistic() = delete;

  static inline int32_t DeathmatchWins = 0;  // deathmatch and offline bot deathmatch
  static inline int32_t TeamBattleWins = 0;  // team battle and capture point
  static inline int32_t KillCounter = 0;
  static inline int32_t MaxScoreArena = 0;
  static inline int32_t Wins = 0;

  // The first call also starts the garage-load write for the rest of the run.
  static platform::Task LoadData();
  static void SaveData();
  static Vantor::Legacy::Statistics::BattleStatisticInfo GetInfo();

  // The counter of the mode's kind; 0 (and no change) for any other mode.
  static int32_t GetWinsByGameMode(GameMode mode);
  static void SetWinsByGameMode(GameMode mode, int32_t value);
  // Sends nothing.
  static void IncWinsByGameMode(GameMode mode);

  static void ResetForTests();

 private:
  static int32_t* CounterOf(GameMode mode);
  static void ListenToSceneLoads();

  static inline int sceneLoadedListener = 0;
};

}  // namespace DataTransfer
