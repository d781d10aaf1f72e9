#pragma once
// A room about to be created: its map (a map key, or the player's user map's name), player
// limit, whether the map is user-built, name (empty: one is drawn), password (empty: none;
// kept by the service, never a room property) and the map-cache id of the uploaded user map.
#include <cstdint>
#include <string>

struct RoomData {
  std::string MapName;
  int MaxPlayers = 0;
  bool IsCustomMap = false;
  std::string RoomName;
  std::string Password;
  int64_t CustomMapId = 0;
};
