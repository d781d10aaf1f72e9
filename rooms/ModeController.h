#pragma once
// What kind of match the client is playing or about to play. Callers request a mode with
// SetModeGame; that derives the match kind (Mode) and the flags the whole program reads
// instead of comparing modes itself. Also holds the current match's map and whether the
// player is in a battle scene. Written by matchmaking, the menus and the garage load; read
// everywhere. Main thread only; reset by CoreReset.
#include "rooms/GameMode.h"
#include "rooms/MapData.h"

class ModeController {
 public:
  ModeController() = delete;

  static inline bool isOnline = false;
  static inline bool isTeamMode = false;
  static inline bool isTeamBattle = false;
  static inline bool showMinimapPointAfterFire = false;
  static inline bool IsInBattle = false;
  static inline bool isDeathMode = false;
  static inline bool isDeathMatch = false;
  static inline bool isTraining = false;
  static inline MapData CurrentMapData;

  // The requested mode; setting it runs SetModeInfo.
  static GameMode ModeGame() { return modeGame; }
  static void SetModeGame(GameMode mode);
  // The match kind derived from ModeGame; the setter stores the value only.
  static GameMode Mode() { return mode_; }
  static void SetMode(GameMode mode) { mode_ = mode; }

  // Derives Mode and the flags from ModeGame (IsInBattle only for the training level).
  static void SetModeInfo();
  // The first step of SetModeInfo alone: Mode None and the flags cleared, the minimap
  // point back on. ModeGame, CurrentMapData and IsInBattle stay.
  static void Reset();

  // Whether the current online room plays a user-built map. A room whose "Map" is
  // "Builder" but whose "IsCustomMap" is false gets "IsCustomMap" written true.
  static bool IsCustomCraftedMapMode();

  // Tests on the requested mode, not the match kind.
  static bool IsBattleRoyale() { return modeGame == GameMode::Battle_Royale; }
  static bool IsArena() { return modeGame == GameMode::Arena; }
  static bool IsBuilderMode() { return modeGame == GameMode::Builder_Mode; }
  static bool IsCapturePoint() { return modeGame == GameMode::Capture_Point; }
  static bool IsStoryMode() { return modeGame == GameMode::Hamster_Invasion; }

  static void ResetForTests();

 private:
  static inline GameMode modeGame = GameMode::Test;
  static inline GameMode mode_ = GameMode::Test;
};
