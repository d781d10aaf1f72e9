/*
 * Maps a client state to the text of its enumerator. The switch has no default, so a number cast
 * from outside the enum falls through to "?" and the result is never null.
 */
#include "platform/realtime/ClientState.h"

namespace platform {

const char* ClientStateName(ClientState state) {
  switch (state) {
    case ClientState::Disconnected: return "Disconnected";
    case ClientState::Connecting: return "Connecting";
    case ClientState::ConnectedToMaster: return "ConnectedToMaster";
    case ClientState::InLobby: return "InLobby";
    case ClientState::JoiningRoom: return "JoiningRoom";
    case ClientState::InRoom: return "InRoom";
    case ClientState::LeavingRoom: return "LeavingRoom";
    case ClientState::Disconnecting: return "Disconnecting";
  }
  return "?";
}

}  // namespace platform
