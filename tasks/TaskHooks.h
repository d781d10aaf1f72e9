#pragma once
// What the tasks ask of the folders above them, handed down by those folders' modules: the
// player's level and inventory (ServerModule), the match state (RoomsModule), the prize
// screen (UiModule) and the server's count of rewards taken today (ServerModule). Unset, each
// (plain function pointers: set at install, before any static of another file could
// overwrite them) reads as level 1, "not in a match", "owns nothing", and the calls do nothing.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/task/Task.h"
#include "rewards/PrizeItem.h"

struct TaskHooks {
  static inline int32_t (*playerLevel)() = nullptr;
  // Online in a team mode, in a room whose "RoomWarmUp" is set.
  static inline bool (*inTeamWarmUp)() = nullptr;
  static inline bool (*inBattleRoyale)() = nullptr;
  static inline void (*showPrizes)(const std::vector<PrizeItem>&) = nullptr;
  // Reads the server's count: sets `count` and `day` and answers true when a value came.
  static inline platform::Task (*loadCount)(int32_t& count, int64_t& dayTicks, bool& answered) = nullptr;
  static inline void (*saveCount)(int32_t count, int64_t nowTicks) = nullptr;
  // Inventory reads for the task kinds and the main table's conditions.
  static inline std::vector<std::string> (*ownedArmorKeys)() = nullptr;
  static inline int32_t (*armorUpgradedCount)(int32_t level) = nullptr;
  static inline int32_t (*changedWeaponSlots)() = nullptr;  // slots not holding their default weapon
  static inline bool (*haveAnyFullArmorSet)() = nullptr;
  static inline bool (*haveDefaultGun)() = nullptr;  // some slot still holds its default weapon
  static inline bool (*haveLegendaryItem)() = nullptr;
  static inline bool (*haveRoyaleTrail)() = nullptr;
  static inline bool (*haveRoyaleFlier)() = nullptr;
  static inline bool (*haveAllRoyaleWeapons)() = nullptr;
  static inline bool (*haveAllRoyaleArmor)() = nullptr;
  // The player's own map (slot 1): exists, is finished and carries that map name.
  static inline bool (*ownFinishedMap)(const std::string& roomMap) = nullptr;
  static inline void (*openUrl)(const std::string& url) = nullptr;
  // The games service's neighbours: the profile nickname (ServerModule), a new player name
  // (RoomsModule), the battle statistics the achievements and leaderboards read (ServerModule),
  // the profile's achievement progress text (ServerModule) and the statistics panel's closing
  // (UiModule).
  static inline std::string (*profileName)() = nullptr;
  static inline std::string (*loginOuterId)() = nullptr;
  static inline void (*setProfileName)(const std::string& name) = nullptr;
  static inline std::string (*generateName)() = nullptr;
  static inline int32_t (*teamBattleWins)() = nullptr;  // team-battle and capture-point wins
  static inline int32_t (*deathmatchWins)() = nullptr;
  static inline int32_t (*maxScoreArena)() = nullptr;
  static inline std::string* achievementsProgress = nullptr;
  static inline void (*closeStatsPanel)() = nullptr;

  // A profile not loaded yet (level 0) counts as level 1.
  static int32_t Level() { return std::max<int32_t>(1, playerLevel ? playerLevel() : 1); }
  static bool Ask(bool (*hook)()) { return hook && hook(); }
  static int32_t Read(int32_t (*hook)()) { return hook ? hook() : 0; }
};
