#pragma once
// The minimum player level of each mode, from the downloaded configuration ("MinimumLevel"
// followed by the mode number), read once on first use. Answers whether a mode is open to
// the player (the profile's level) and draws a random open mode; menus lock modes with it
// and matchmaking draws a mode with it. Main thread only; reset by CoreReset.
#include <map>
#include <vector>

#include "rooms/GameMode.h"

class ModeRestrictController {
 public:
  ModeRestrictController() = delete;

  static constexpr const char* MINIMUM_LEVEL = "MinimumLevel";

  // The modes whose minimum level is looked up, and the ones drawn by matchmaking.
  static const std::vector<GameMode>& AllGameModes();
  static const std::vector<GameMode>& BasicOnlineModes();

  // Mode to minimum level; a mode without an entry has no minimum. Loaded on first use.
  static const std::map<GameMode, int>& LevelsForModes();
  // 0 for a mode without a minimum.
  static int GetMinimumLevelForMode(GameMode mode);
  // The lowest over the list (0 for a mode without one); 20 for an empty list.
  static int GetMinimumLevelForMode(const std::vector<GameMode>& modes);
  static bool IsModeAvailable(GameMode mode);
  // A uniformly drawn open mode of the list. When none is open, message "1181" names the
  // lowest minimum level and a basic online mode is drawn whatever the level.
  static GameMode GetRandomAvailableMode(const std::vector<GameMode>& modes);
  static GameMode GetRandomBasicOnlineMode() { return GetRandomAvailableMode(BasicOnlineModes()); }

  static void ResetForTests();

 private:
  static void LoadData();
  static inline std::map<GameMode, int> levelsForModes;
  static inline bool loaded = false;
};
