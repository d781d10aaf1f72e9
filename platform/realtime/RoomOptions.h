#pragma once
// What a room is created with. customRoomPropertiesForLobby names the string keys of
// customRoomProperties that the lobby's list shows; the password is checked by the server
// and never listed. Expected users are user ids whose slots the room keeps for them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/realtime/RealtimeTypes.h"

namespace platform {

struct RoomOptions {
  bool isVisible = true;
  bool isOpen = true;
  uint8_t maxPlayers = 0;  // 0: no limit
  RealtimeTable customRoomProperties;
  std::vector<std::string> customRoomPropertiesForLobby;
  // String keys of customRoomProperties that only the master client writes (what decides a
  // match: its score, state and clocks); the server refuses them from anyone else.
  std::vector<std::string> masterOnlyProperties;
  bool publishUserId = false;  // players of the room see each other's user ids
  std::string password;        // empty: none
};

}  // namespace platform
