// Names of the wire's enumerations, for logs.
#include "platform/realtime/wire/WireError.h"
#include "platform/realtime/wire/WireMessageType.h"
#include "platform/realtime/wire/WireValue.h"

namespace platform {

// The type's number is the index into the name list, so value 8 gives "string" and 17 gives
// "custom". The list must keep the numeric order of the enumeration.
const char* WireTypeName(WireType type) {
  // With the explicit bound a surplus name does not compile, but a missing one leaves a null
  // pointer at the end that the range check below lets through.
  static constexpr const char* kNames[kWireTypeCount] = {
      "null",   "bool",    "byte",     "short",     "int",     "long",
      "float",  "double",  "string",   "byte[]",    "int[]",   "string[]",
      "object[]", "table", "vector2",  "vector3",   "quaternion", "custom"};
  // Being unsigned, the index needs only an upper bound; a value equal to kWireTypeCount already
  // gives "?".
  auto index = static_cast<uint8_t>(type);
  return index < kWireTypeCount ? kNames[index] : "?";
}

// More than a log helper: IsKnownWireMessageType decides from this result, so a new message type
// needs a case here or its type byte counts as unknown.
const char* WireMessageTypeName(WireMessageType type) {
  // There is no default case, so compilers that check switches over enumerations can warn about an
  // enumerator left out.
  switch (type) {
    case WireMessageType::Hello: return "Hello";
    case WireMessageType::Ping: return "Ping";
    case WireMessageType::JoinLobby: return "JoinLobby";
    case WireMessageType::LeaveLobby: return "LeaveLobby";
    case WireMessageType::CreateRoom: return "CreateRoom";
    case WireMessageType::JoinRoom: return "JoinRoom";
    case WireMessageType::LeaveRoom: return "LeaveRoom";
    case WireMessageType::SetRoomProperties: return "SetRoomProperties";
    case WireMessageType::SetPlayerProperties: return "SetPlayerProperties";
    case WireMessageType::UpdateRoomOptions: return "UpdateRoomOptions";
    case WireMessageType::SetMasterClient: return "SetMasterClient";
    case WireMessageType::Call: return "Call";
    case WireMessageType::Instantiate: return "Instantiate";
    case WireMessageType::Destroy: return "Destroy";
    case WireMessageType::State: return "State";
    case WireMessageType::FindFriends: return "FindFriends";
    case WireMessageType::Welcome: return "Welcome";
    case WireMessageType::Refused: return "Refused";
    case WireMessageType::Pong: return "Pong";
    case WireMessageType::LobbyJoined: return "LobbyJoined";
    case WireMessageType::LobbyLeft: return "LobbyLeft";
    case WireMessageType::RoomList: return "RoomList";
    case WireMessageType::OperationFailed: return "OperationFailed";
    case WireMessageType::RoomJoined: return "RoomJoined";
    case WireMessageType::RoomLeft: return "RoomLeft";
    case WireMessageType::PlayerJoined: return "PlayerJoined";
    case WireMessageType::PlayerLeft: return "PlayerLeft";
    case WireMessageType::MasterChanged: return "MasterChanged";
    case WireMessageType::RoomPropertiesChanged: return "RoomPropertiesChanged";
    case WireMessageType::PlayerPropertiesChanged: return "PlayerPropertiesChanged";
    case WireMessageType::RoomOptionsChanged: return "RoomOptionsChanged";
    case WireMessageType::CallRelayed: return "CallRelayed";
    case WireMessageType::InstantiateRelayed: return "InstantiateRelayed";
    case WireMessageType::DestroyRelayed: return "DestroyRelayed";
    case WireMessageType::StateRelayed: return "StateRelayed";
    case WireMessageType::FriendList: return "FriendList";
  }
  return "?";
}

// A byte is known exactly when the switch above has a name for it. This keeps one list to
// maintain, and gaps in the numbering need no special care.
bool IsKnownWireMessageType(uint8_t byte) {
  // Looking at the first character is enough as long as no real name begins with '?'.
  return WireMessageTypeName(static_cast<WireMessageType>(byte))[0] != '?';
}

// Error codes travel as plain int32_t in WireRefused and WireOperationFailed, so a number from a
// peer may match no case; it then gets "?" and not a null pointer.
const char* WireErrorName(WireError error) {
  switch (error) {
    case WireError::Ok: return "Ok";
    case WireError::InvalidRequest: return "InvalidRequest";
    case WireError::NotAllowedInState: return "NotAllowedInState";
    case WireError::ProtocolMismatch: return "ProtocolMismatch";
    case WireError::GameIdAlreadyExists: return "GameIdAlreadyExists";
    case WireError::GameFull: return "GameFull";
    case WireError::GameClosed: return "GameClosed";
    case WireError::GameDoesNotExist: return "GameDoesNotExist";
    case WireError::WrongPassword: return "WrongPassword";
    case WireError::PropertiesMismatch: return "PropertiesMismatch";
    case WireError::ViewIdInUse: return "ViewIdInUse";
    case WireError::LimitExceeded: return "LimitExceeded";
    case WireError::InvalidAuthentication: return "InvalidAuthentication";
  }
  return "?";
}

}  // namespace platform
