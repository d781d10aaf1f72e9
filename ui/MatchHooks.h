#pragma once
// What the menus read of the running match and of the rating, which sit above the menus:
// set by the match module at registration. Unset, there is no battle, the rating is 0, rooms
// keep their lobby order and the match has no players. Plain function pointers: they are
// constant-initialised, so a module installed during static initialisation (the test
// binaries) cannot have its hooks reset by a later initialiser.
#include <cstdint>
#include <memory>
#include <vector>

#include "match/VirtualPlayer.h"
#include "platform/realtime/RoomInfo.h"

struct MatchHooks {
  static inline bool (*isBattleActive)() = nullptr;
  static inline int (*ownRating)() = nullptr;
  // Ascending distance of the rooms' "RoomRate" from the own rating, ties in lobby order.
  static inline std::vector<platform::RoomInfo> (*sortRoomsByRating)(const std::vector<platform::RoomInfo>&) = nullptr;
  // The live player records of the running match (an entry may be empty).
  static inline const std::vector<std::shared_ptr<VirtualPlayer>>& (*livePlayers)() = nullptr;
  // The coin and gem rewards of a level in the level table (0 for a level not in it).
  static inline int32_t (*levelRewardCoins)(int32_t level) = nullptr;
  static inline int32_t (*levelRewardGems)(int32_t level) = nullptr;

  static bool IsBattleActive() { return isBattleActive && isBattleActive(); }
  static int OwnRating() { return ownRating ? ownRating() : 0; }
  static std::vector<platform::RoomInfo> SortRoomsByRating(const std::vector<platform::RoomInfo>& rooms) {
    return sortRoomsByRating ? sortRoomsByRating(rooms) : rooms;
  }
  static int32_t LevelRewardCoins(int32_t level) { return levelRewardCoins ? levelRewardCoins(level) : 0; }
  static int32_t LevelRewardGems(int32_t level) { return levelRewardGems ? levelRewardGems(level) : 0; }
  static const std::vector<std::shared_ptr<VirtualPlayer>>& LivePlayers() {
    static const std::vector<std::shared_ptr<VirtualPlayer>> none;
    return livePlayers ? livePlayers() : none;
  }
  // Copies of the live records.
  static std::vector<VirtualPlayer> PlayerList() {
    std::vector<VirtualPlayer> players;
    for (const std::shared_ptr<VirtualPlayer>& player : LivePlayers())
      if (player) players.push_back(*player);
    return players;
  }
};
