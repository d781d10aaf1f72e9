#pragma once
// Codes of OperationFailed and Refused. The room codes are the ones the game already knows
// from the service it was written against (it shows its own message for a full room).
#include <cstdint>

namespace platform {

enum class WireError : int32_t {
  Ok = 0,
  InvalidRequest = -6,      // fields out of range: empty or overlong name, bad target
  NotAllowedInState = -3,   // e.g. CreateRoom while in a room, SetMasterClient by a non-master
  ProtocolMismatch = -2,    // Hello with another protocol version
  InvalidAuthentication = 32767,  // a user id without a token the game server confirms
  GameIdAlreadyExists = 32766,
  GameFull = 32765,         // also when the free slots are reserved for expected users
  GameClosed = 32764,
  GameDoesNotExist = 32758,
  WrongPassword = 32700,
  PropertiesMismatch = 32701,  // the expected values of a property update did not match
  ViewIdInUse = 32702,
  LimitExceeded = 32703,  // the room's or the sender's share of properties, cache or objects is full
};

const char* WireErrorName(WireError error);

}  // namespace platform
