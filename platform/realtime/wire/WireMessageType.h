#pragma once
// Every message starts with one of these bytes. Client requests are below 64, server
// messages from 64 on. Never renumber: client and server are built from the same table.
#include <cstdint>

namespace platform {

enum class WireMessageType : uint8_t {
  // client -> server
  Hello = 1,
  Ping = 2,
  JoinLobby = 3,
  LeaveLobby = 4,
  CreateRoom = 5,
  JoinRoom = 6,
  LeaveRoom = 7,
  SetRoomProperties = 8,
  SetPlayerProperties = 9,
  UpdateRoomOptions = 10,
  SetMasterClient = 11,
  Call = 12,
  Instantiate = 13,
  Destroy = 14,
  State = 15,  // on the stream channel
  FindFriends = 16,

  // server -> client
  Welcome = 64,
  Refused = 65,
  Pong = 66,
  LobbyJoined = 67,
  LobbyLeft = 68,
  RoomList = 69,
  OperationFailed = 70,
  RoomJoined = 71,
  RoomLeft = 72,
  PlayerJoined = 73,
  PlayerLeft = 74,
  MasterChanged = 75,
  RoomPropertiesChanged = 76,
  PlayerPropertiesChanged = 77,
  RoomOptionsChanged = 78,
  CallRelayed = 79,
  InstantiateRelayed = 80,
  DestroyRelayed = 81,
  StateRelayed = 82,  // on the stream channel
  FriendList = 83,
};

const char* WireMessageTypeName(WireMessageType type);  // "?" for an unknown byte
bool IsKnownWireMessageType(uint8_t byte);

}  // namespace platform
