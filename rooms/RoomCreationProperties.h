#pragma once
// The properties a room is created with and the keys of them the lobby's list shows, for
// the requested mode (ModeController) and the creator's party, level and rating.
#include <string>
#include <vector>

#include "platform/realtime/RealtimeTypes.h"
#include "rooms/RoomData.h"

struct RoomCreationProperties {
  platform::RealtimeTable properties;
  std::vector<std::string> lobbyKeys;

  static RoomCreationProperties Build(const RoomData& room);
};
