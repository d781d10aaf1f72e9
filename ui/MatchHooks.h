#pragma once
// What the menus read of the running match and of the rating, which sit above the menus:
// set by the match module at registration. Unset, there is no battle, the rating is 0 and
// rooms keep their lobby order and the match has no players.
#include <functional>
#include <vector>

#include "match/VirtualPlayer.h"
#include "platform/realtime/RoomInfo.h"

struct MatchHooks {
  static inline std::function<bool()> isBattleActive;
  static inline std::function<int()> ownRating;
  // Ascending distance of the rooms' "RoomRate" from the own rating, ties in lobby order.
  static inline std::function<std::vector<platform::RoomInfo>(const std::vector<platform::RoomInfo>&)> sortRoomsByRating;

  // The live player records of the running match.
  static inline std::function<std::vector<VirtualPlayer>()> playerList;

  static bool IsBattleActive() { return isBattleActive && isBattleActive(); }
  static int OwnRating() { return ownRating ? ownRating() : 0; }
  static std::vector<platform::RoomInfo> SortRoomsByRating(const std::vector<platform::RoomInfo>& rooms) {
    return sortRoomsByRating ? sortRoomsByRating(rooms) : rooms;
  }
  static std::vector<VirtualPlayer> PlayerList() { return playerList ? playerList() : std::vector<VirtualPlayer>{}; }
};
