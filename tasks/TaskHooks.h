#pragma once
// What the tasks ask of the folders above them, handed down by those folders' modules: the
// player's level and inventory (ServerModule), the match state (RoomsModule), the prize
// screen (UiModule) and the server's count of rewards taken today (ServerModule). Unset, each
// reads as level 1, "not in a match", "owns nothing", and the calls do nothing.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/task/Task.h"
#include "rewards/PrizeItem.h"

struct TaskHooks {
  static inline std::function<int32_t()> playerLevel;
  // Online in a team mode, in a room whose "RoomWarmUp" is set.
  static inline std::function<bool()> inTeamWarmUp;
  static inline std::function<bool()> inBattleRoyale;
  static inline std::function<void(const std::vector<PrizeItem>&)> showPrizes;
  // Reads the server's count: sets `count` and `day` and answers true when a value came.
  static inline std::function<platform::Task(int32_t& count, int64_t& dayTicks, bool& answered)> loadCount;
  static inline std::function<void(int32_t count, int64_t nowTicks)> saveCount;
  // Inventory reads for the task kinds and the main table's conditions.
  static inline std::function<std::vector<std::string>()> ownedArmorKeys;
  static inline std::function<int32_t(int32_t level)> armorUpgradedCount;
  static inline std::function<int32_t()> changedWeaponSlots;  // slots not holding their default weapon
  static inline std::function<bool()> haveAnyFullArmorSet;
  static inline std::function<bool()> haveDefaultGun;  // some slot still holds its default weapon
  static inline std::function<bool()> haveLegendaryItem;
  static inline std::function<bool()> haveRoyaleTrail;
  static inline std::function<bool()> haveRoyaleFlier;
  static inline std::function<bool()> haveAllRoyaleWeapons;
  static inline std::function<bool()> haveAllRoyaleArmor;
  // The player's own map (slot 1): exists, is finished and carries that map name.
  static inline std::function<bool(const std::string& roomMap)> ownFinishedMap;
  static inline std::function<void(const std::string& url)> openUrl;

  // A profile not loaded yet (level 0) counts as level 1.
  static int32_t Level() { return std::max<int32_t>(1, playerLevel ? playerLevel() : 1); }
  static bool Ask(const std::function<bool()>& hook) { return hook && hook(); }
};
