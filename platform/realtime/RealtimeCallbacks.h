#pragma once
// The client's notifications. A component that wants them derives from Component and from
// RealtimeCallbacks, overrides what it needs, and is reached through the client's receiver
// registry (ReceiverRegistry). All run on the main thread, from the client's Service().
#include <string>
#include <vector>

#include "platform/realtime/DisconnectCause.h"
#include "platform/realtime/RealtimePlayer.h"
#include "platform/realtime/RoomInfo.h"

namespace platform {

class RealtimeCallbacks {
 public:
  virtual ~RealtimeCallbacks() = default;

  // Connected (online: the server welcomed us; offline mode: at once).
  virtual void OnConnectedToMaster() {}
  // A connection attempt failed; OnDisconnected follows.
  virtual void OnConnectionFailed(DisconnectCause) {}
  // An established connection broke; OnDisconnected follows.
  virtual void OnConnectionLost(DisconnectCause) {}
  virtual void OnDisconnected(DisconnectCause) {}

  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  // The whole list of the lobby, on joining it and after every change.
  virtual void OnRoomListUpdate(const std::vector<RoomInfo>&) {}
  // The answer to FindFriends, in the order asked.
  virtual void OnFriendListUpdate(const std::vector<FriendInfo>&) {}

  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(int /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinedRoom() {}
  // Codes: 32765 full (or the free slots are reserved), 32764 closed, 32758 no such room,
  // 32700 wrong password, 32766 name taken (create).
  virtual void OnJoinRoomFailed(int /*code*/, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}

  virtual void OnPlayerEnteredRoom(const PlayerPtr&) {}
  virtual void OnPlayerLeftRoom(const PlayerPtr&) {}
  virtual void OnMasterClientSwitched(const PlayerPtr& /*newMaster*/) {}
  // The changes as applied (a null value: the key was removed); the writer hears them too.
  virtual void OnRoomPropertiesUpdate(const RealtimeTable& /*changes*/) {}
  virtual void OnPlayerPropertiesUpdate(const PlayerPtr&, const RealtimeTable& /*changes*/) {}
  // A property update refused because its expected values did not hold.
  virtual void OnPropertiesUpdateFailed(int /*code*/, const std::string& /*message*/) {}
};

}  // namespace platform
