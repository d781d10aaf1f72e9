#pragma once
// The names of the room and player properties every client of a match agrees on, and the
// room keys the lobby's list shows. Each key is always written with one value type (the
// typed reads and writes of PropManager). A room password is never a property: the service
// keeps it and the lobby only sees that a room has one.
#include <array>
#include <string_view>

class PhotonKeys {
 public:
  PhotonKeys() = delete;

  // Room properties.
  static constexpr const char* ROOM_IS_INVISIBLE = "Invis";        // bool, lobby
  static constexpr const char* ROOM_MODE = "Mode";                 // int, lobby
  static constexpr const char* ROOM_LEVEL = "Level";               // int, lobby
  static constexpr const char* ROOM_MAP = "Map";                   // text, lobby
  static constexpr const char* ROOM_IS_CUSTOM_MAP = "IsCustomMap"; // bool, lobby
  static constexpr const char* ROOM_BATTLE_UID = "BattleUID";      // text
  static constexpr const char* ROOM_RATING = "RoomRate";           // int, lobby
  static constexpr const char* ROOM_FINISH_KEY = "FinishTime";     // int at creation, 64-bit later
  static constexpr const char* ROOM_IS_CREATION = "isCreation";    // bool, lobby
  static constexpr const char* ROOM_PHOTON_ID = "RoomPhotonId";    // text, lobby
  static constexpr const char* ROOM_WARM_UP = "RoomWarmUp";        // bool
  static constexpr const char* ROOM_USER_MAP_ID = "BuildedMapID";  // 64-bit
  static constexpr const char* ROOM_IS_BUILDED_MAP = "IsBuildedMap";  // bool, lobby
  static constexpr const char* ROOM_USER_MAP_IS_LOW_RATING = "IsLowRating";  // bool, lobby
  static constexpr const char* ROOM_BUILDED_MAP_NAME = "BuildedMapName";     // text, lobby
  static constexpr const char* ROOM_START_KEY = "StartTime";       // 64-bit
  static constexpr const char* ROOM_PAUSE_KEY = "PauseTime";       // 64-bit
  static constexpr const char* ROOM_ACTIVE_KEY = "Active";         // bool
  static constexpr const char* ROOM_MIN_PLAYERS = "MinPlayers";    // int
  static constexpr const char* ROOM_START_DAY_KEY = "StartDayTime";     // 64-bit
  static constexpr const char* ROOM_CREATE_TIME_KEY = "RoomCreateTime"; // 64-bit
  static constexpr const char* PLANNING_ZONE_REDUCING = "PlannedZoneReducing";  // text (JSON)
  static constexpr const char* ROOM_POINTS_1 = "TeamPoints_1";     // int
  static constexpr const char* ROOM_POINTS_2 = "TeamPoints_2";     // int

  // Player properties.
  static constexpr const char* PLAYER_IS_DEAD = "Defeated";        // bool
  static constexpr const char* PLAYER_KILLS = "Kills";             // int
  static constexpr const char* PLAYER_DEATHS = "Deaths";           // int
  static constexpr const char* PLAYER_EXP = "Exp";                 // int
  static constexpr const char* PLAYER_LEVEL = "Level";             // int
  static constexpr const char* PLAYER_TEAM = "Team";               // int
  static constexpr const char* PLAYER_RATING = "Rate";             // int
  static constexpr const char* PLAYER_HP = "HP";                   // int
  static constexpr const char* PLAYER_ARMOR = "Armor";             // int
  static constexpr const char* PLAYER_SKIN = "Skin";               // text
  static constexpr const char* PLAYER_SUIT = "Suits";              // int
  static constexpr const char* PLAYER_VIP = "Vip";                 // int
  static constexpr const char* PLAYER_GAME = "Game";               // int
  static constexpr const char* PLAYER_IS_IN_BATTLE = "InBattle";   // bool
  static constexpr const char* PLAYER_LAST_GUN_SET = "LastGunSet"; // int

  // What decides a match, written by the master client only: the room's creator passes these
  // to the service, which refuses them from anyone else. (The storm's plan is not one of them:
  // a waiting player makes it when the master does not.)
  static constexpr std::array<const char*, 9> MasterOnlyKeys{
      ROOM_POINTS_1,    ROOM_POINTS_2,      ROOM_START_KEY,        ROOM_FINISH_KEY,   ROOM_PAUSE_KEY,
      ROOM_ACTIVE_KEY,  ROOM_WARM_UP,       ROOM_START_DAY_KEY,    ROOM_CREATE_TIME_KEY};

  // The map key of a room that plays a user-built map.
  static constexpr const char* BUILDER_MAP = "Builder";

  // Lobby-visible room keys, in the order given at creation; a user-map room adds the second
  // list.
  static constexpr std::array<const char*, 8> LobbyKeys{ROOM_IS_INVISIBLE, ROOM_MODE,  ROOM_LEVEL,
                                                        ROOM_MAP,          ROOM_IS_CUSTOM_MAP, ROOM_RATING,
                                                        ROOM_IS_CREATION,  ROOM_PHOTON_ID};
  static constexpr std::array<const char*, 3> UserMapLobbyKeys{ROOM_IS_BUILDED_MAP, ROOM_USER_MAP_IS_LOW_RATING,
                                                               ROOM_BUILDED_MAP_NAME};

  // "TeamPoints_1" when the own side is 1, else "TeamPoints_2"; the enemy's is the other.
  static const char* MyTeamPointsKey();
  static const char* EnemyTeamPointsKey();
};
