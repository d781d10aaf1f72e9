#pragma once
// Yes/no tests over one room of the lobby's list, read from its lobby-visible properties
// (an absent key reads as 0, false or ""), its player count and limit and the service's own
// marks. Matchmaking combines them in a fixed order; the room browser uses a subset. "The
// player's level" is the highest level in the player's party (the own level when solo);
// "the player's rating" the party's strongest (the own when solo). No state.
#include <string>
#include <string_view>
#include <vector>

#include "platform/realtime/RoomInfo.h"
#include "rooms/GameMode.h"

class RoomFilter {
 public:
  RoomFilter() = delete;
  using Room = platform::RoomInfo;

  // The service lists the room as visible and its "Invis" is false.
  static bool IsVisibleByPhotonAndFlag(const Room& room);
  // Solo or a party member; or, for a party leader, the room holds at least as many players
  // as the party has members and has at least that many free places.
  static bool IsGoodForGroup(const Room& room);
  static bool IsMapLevelAcceptable(const Room& room);
  // |room "Level" - player level| within configuration "RoomLevelSpreadRange" (default 0).
  static bool IsPlayerLevelAcceptable(const Room& room);
  static bool IsPlayerTierAcceptable(const Room& room);
  // Mode Test accepts every room.
  static bool IsModeAcceptable(const Room& room, GameMode mode);
  static bool IsBattleRoyale(const Room& room);
  // The service says the room has a password (the password itself is never listed).
  static bool IsHavePassword(const Room& room);
  static bool InCreation(const Room& room);
  static bool IsInPlayerMaxRange(const Room& room);
  static bool IsRoomInRatingRange(const Room& room, int attempt);
  // A user-built map, or a map of the map catalog.
  static bool IsExistInBlocksParams(const Room& room);
  // A room without a limit is never full.
  static bool IsFull(const Room& room);
  static bool IsGoodForCustomMapSetting(const Room& room, bool customMap);
  static bool IsGoodForMapNameSetting(const Room& room, std::string_view mapName);
  // Both the room's "RoomPhotonId" and the id are non-empty and equal.
  static bool IsGoodForPhotonIdSetting(const Room& room, std::string_view photonId);
  static bool IsModeInMapModesList(const Room& room);

  // The entries of the map's game-data text "Modes", split at commas, as written.
  static std::vector<std::string> MapModesList(std::string_view mapKey);
};
