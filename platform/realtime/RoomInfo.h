#pragma once
// One room of the lobby's list: what a client may know before joining it. Only the keys the
// creator made lobby-visible are in customProperties; a password shows only as hasPassword.
#include <cstdint>
#include <string>

#include "platform/realtime/RealtimeTypes.h"

namespace platform {

struct RoomInfo {
  std::string name;
  int playerCount = 0;
  int maxPlayers = 0;  // 0: no limit
  bool isOpen = true;
  bool isVisible = true;
  bool hasPassword = false;
  RealtimeTable customProperties;
};

// Where another user is, as a friend search finds it.
struct FriendInfo {
  std::string userId;
  bool isOnline = false;
  std::string room;  // empty: in no room
  bool IsInRoom() const { return !room.empty(); }
};

}  // namespace platform
