#pragma once
// Where the client is on its way to a room and back. Offline mode sits in ConnectedToMaster
// or InRoom.
namespace platform {

enum class ClientState {
  Disconnected,
  Connecting,         // ENet handshake and Hello sent, no Welcome yet
  ConnectedToMaster,  // welcomed; in no lobby and no room
  InLobby,
  JoiningRoom,        // create or join sent
  InRoom,
  LeavingRoom,
  Disconnecting,
};

const char* ClientStateName(ClientState state);

}  // namespace platform
