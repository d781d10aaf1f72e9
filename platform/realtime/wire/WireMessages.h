#pragma once
// The body of every realtime message, one struct per WireMessageType. Each writes its
// fields in declaration order after the type byte and reads them back bounds-checked;
// Read() leaves the reader failed on any bad field, and a decoder also requires that
// nothing is left over (DecodeWireBody).
//
// Actors: the server numbers the players of a room 1, 2, 3... in join order; 0 means "the
// room" (owner of room objects) or "nobody". View ids are chosen by the instantiating client.
// Times are service milliseconds (the server's steady clock since it started).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/realtime/wire/WireMessageType.h"
#include "platform/realtime/wire/WireReader.h"
#include "platform/realtime/wire/WireValue.h"
#include "platform/realtime/wire/WireWriter.h"

namespace platform {

// Who receives a remote call.
enum class WireCallTarget : uint8_t {
  All = 0,             // everyone else; the sender runs the call locally at once, unsent
  Others = 1,
  MasterClient = 2,    // the master, the sender included when it is the master
  Player = 3,          // targetActor only (the sender included when it names itself)
  AllBuffered = 4,     // as All, and replayed to later joiners
  OthersBuffered = 5,  // as Others, and replayed to later joiners
  AllViaServer = 6,    // everyone, the sender included, in the server's order
};
inline constexpr uint8_t kWireCallTargetCount = 7;

// --- shared parts ---------------------------------------------------------------------

struct WireRoomOptions {
  bool visible = true;
  bool open = true;
  uint8_t maxPlayers = 0;  // 0: no limit
  WireTable customProperties;
  std::vector<std::string> lobbyKeys;  // string keys of customProperties the lobby sees
  bool publishUserId = false;          // players of the room see each other's user ids
  std::vector<std::string> expectedUsers;  // user ids whose slots are reserved
  std::vector<std::string> masterKeys;     // string keys of customProperties only the master writes
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// One room as the lobby sees it.
struct WireRoomListing {
  std::string name;
  uint8_t playerCount = 0;
  uint8_t maxPlayers = 0;
  bool open = true;
  bool visible = true;  // the server lists only visible rooms
  bool hasPassword = false;
  WireTable properties;  // only the lobby-visible keys
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WirePlayerInfo {
  int32_t actor = 0;
  std::string userId;  // empty unless the room publishes user ids (own id: always)
  WireTable properties;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// --- client -> server -----------------------------------------------------------------

// First message of a connection; anything else before it is dropped.
struct WireHello {
  static constexpr WireMessageType kType = WireMessageType::Hello;
  uint16_t protocolVersion = 0;
  std::string userId;      // empty: the server assigns one
  std::string appVersion;  // rooms are listed and joined only within one app version
  // With a user id: the game server's sign-in token for it, which a server that checks seats
  // confirms with the game server. Never logged.
  std::string token{};
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WirePing {
  static constexpr WireMessageType kType = WireMessageType::Ping;
  int64_t clientTimeMs = 0;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireJoinLobby {
  static constexpr WireMessageType kType = WireMessageType::JoinLobby;
  void Write(WireWriter&) const {}
  void Read(WireReader&) {}
};

struct WireLeaveLobby {
  static constexpr WireMessageType kType = WireMessageType::LeaveLobby;
  void Write(WireWriter&) const {}
  void Read(WireReader&) {}
};

struct WireCreateRoom {
  static constexpr WireMessageType kType = WireMessageType::CreateRoom;
  std::string name;  // required: clients draw names themselves
  WireRoomOptions options;
  std::string password;  // empty: none
  WireTable playerProperties;  // the creator's own properties
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireJoinRoom {
  static constexpr WireMessageType kType = WireMessageType::JoinRoom;
  std::string name;
  std::vector<std::string> expectedUsers;  // added to the room's reservations (a party)
  std::string password;
  WireTable playerProperties;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireLeaveRoom {
  static constexpr WireMessageType kType = WireMessageType::LeaveRoom;
  void Write(WireWriter&) const {}
  void Read(WireReader&) {}
};

struct WireSetRoomProperties {
  static constexpr WireMessageType kType = WireMessageType::SetRoomProperties;
  WireTable properties;  // merged; a null value removes the key
  WireTable expected;    // empty: no check; else applied only when these values hold
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireSetPlayerProperties {
  static constexpr WireMessageType kType = WireMessageType::SetPlayerProperties;
  int32_t actor = 0;  // the sender's own actor: the server refuses another's
  WireTable properties;
  WireTable expected;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireUpdateRoomOptions {
  static constexpr WireMessageType kType = WireMessageType::UpdateRoomOptions;
  enum Field : uint8_t { Open = 1, Visible = 2, MaxPlayers = 4, ExpectedUsers = 8 };
  uint8_t fields = 0;  // which of the following are set
  bool open = true;
  bool visible = true;
  uint8_t maxPlayers = 0;
  std::vector<std::string> expectedUsers;  // replaces the reservations
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// Allowed from the current master only.
struct WireSetMasterClient {
  static constexpr WireMessageType kType = WireMessageType::SetMasterClient;
  int32_t actor = 0;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireCall {
  static constexpr WireMessageType kType = WireMessageType::Call;
  WireCallTarget target = WireCallTarget::All;
  int32_t targetActor = 0;  // WireCallTarget::Player only
  int32_t viewId = 0;
  std::string method;
  WireValue::ObjectArray args;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// The sender creates the object locally at once; the server relays it to the others and
// keeps it for later joiners until it is destroyed or its owner leaves.
struct WireInstantiate {
  static constexpr WireMessageType kType = WireMessageType::Instantiate;
  int32_t viewId = 0;       // > 0, unique in the room
  bool roomObject = false;  // owned by the room (master only), kept when its creator leaves
  std::string templateName;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  uint8_t group = 0;
  WireValue::ObjectArray data;  // creation data
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// From the owner, or from the master for room objects and objects of players who left.
struct WireDestroy {
  static constexpr WireMessageType kType = WireMessageType::Destroy;
  int32_t viewId = 0;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// One update of an object's state stream, unreliable on the stream channel.
struct WireState {
  static constexpr WireMessageType kType = WireMessageType::State;
  int32_t viewId = 0;
  uint32_t sequence = 0;    // per view, increasing; receivers drop older ones
  int64_t sendTimeMs = 0;   // the sender's service time
  WireValue::ObjectArray payload;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// --- server -> client -----------------------------------------------------------------

struct WireWelcome {
  static constexpr WireMessageType kType = WireMessageType::Welcome;
  uint16_t protocolVersion = 0;
  std::string userId;  // as given, or assigned
  int64_t serverTimeMs = 0;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// The connection is refused; the server disconnects after sending it.
struct WireRefused {
  static constexpr WireMessageType kType = WireMessageType::Refused;
  int32_t code = 0;  // WireError
  std::string message;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WirePong {
  static constexpr WireMessageType kType = WireMessageType::Pong;
  int64_t clientTimeMs = 0;  // echoed
  int64_t serverTimeMs = 0;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireLobbyJoined {
  static constexpr WireMessageType kType = WireMessageType::LobbyJoined;
  void Write(WireWriter&) const {}
  void Read(WireReader&) {}
};

struct WireLobbyLeft {
  static constexpr WireMessageType kType = WireMessageType::LobbyLeft;
  void Write(WireWriter&) const {}
  void Read(WireReader&) {}
};

// The whole list of the lobby (this app version's visible rooms), sent on joining the lobby
// and again after any change, at most once per server step.
struct WireRoomList {
  static constexpr WireMessageType kType = WireMessageType::RoomList;
  std::vector<WireRoomListing> rooms;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// Where some users are now: online or not, and the room each is in. Asked by user id.
struct WireFindFriends {
  static constexpr WireMessageType kType = WireMessageType::FindFriends;
  std::vector<std::string> userIds;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireFriendInfo {
  std::string userId;
  bool online = false;
  std::string room;  // empty: in no room (of the asker's app version)
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// The answer to FindFriends: one entry per user id asked, in the order asked.
struct WireFriendList {
  static constexpr WireMessageType kType = WireMessageType::FriendList;
  std::vector<WireFriendInfo> friends;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireOperationFailed {
  static constexpr WireMessageType kType = WireMessageType::OperationFailed;
  WireMessageType operation = WireMessageType::Hello;  // the request refused
  int32_t code = 0;                                    // WireError
  std::string message;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// Reply to CreateRoom / JoinRoom. The room's cached instantiations and buffered calls
// follow as InstantiateRelayed and CallRelayed messages, in their original order.
struct WireRoomJoined {
  static constexpr WireMessageType kType = WireMessageType::RoomJoined;
  std::string name;
  bool created = false;
  int32_t selfActor = 0;
  int32_t masterActor = 0;
  bool open = true;
  bool visible = true;
  uint8_t maxPlayers = 0;
  bool hasPassword = false;
  bool publishUserId = false;
  WireTable properties;
  std::vector<std::string> lobbyKeys;
  std::vector<std::string> expectedUsers;
  std::vector<std::string> masterKeys;
  std::vector<WirePlayerInfo> players;  // self included
  int64_t serverTimeMs = 0;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireRoomLeft {
  static constexpr WireMessageType kType = WireMessageType::RoomLeft;
  void Write(WireWriter&) const {}
  void Read(WireReader&) {}
};

struct WirePlayerJoined {
  static constexpr WireMessageType kType = WireMessageType::PlayerJoined;
  WirePlayerInfo player;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// The player's own objects are gone with it: receivers destroy them locally.
struct WirePlayerLeft {
  static constexpr WireMessageType kType = WireMessageType::PlayerLeft;
  int32_t actor = 0;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireMasterChanged {
  static constexpr WireMessageType kType = WireMessageType::MasterChanged;
  int32_t actor = 0;  // 0: the room is empty of candidates
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// Sent to everyone in the room, the writer included.
struct WireRoomPropertiesChanged {
  static constexpr WireMessageType kType = WireMessageType::RoomPropertiesChanged;
  int32_t writerActor = 0;
  WireTable changes;  // as sent: null values are removals
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WirePlayerPropertiesChanged {
  static constexpr WireMessageType kType = WireMessageType::PlayerPropertiesChanged;
  int32_t writerActor = 0;
  int32_t actor = 0;
  WireTable changes;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireRoomOptionsChanged {
  static constexpr WireMessageType kType = WireMessageType::RoomOptionsChanged;
  bool open = true;
  bool visible = true;
  uint8_t maxPlayers = 0;
  std::vector<std::string> expectedUsers;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireCallRelayed {
  static constexpr WireMessageType kType = WireMessageType::CallRelayed;
  int32_t senderActor = 0;
  int32_t viewId = 0;
  std::string method;
  WireValue::ObjectArray args;
  int64_t serverTimeMs = 0;  // when the server relayed it first
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireInstantiateRelayed {
  static constexpr WireMessageType kType = WireMessageType::InstantiateRelayed;
  int32_t senderActor = 0;
  int32_t ownerActor = 0;  // 0: a room object
  int32_t viewId = 0;
  std::string templateName;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  uint8_t group = 0;
  WireValue::ObjectArray data;
  int64_t serverTimeMs = 0;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

struct WireDestroyRelayed {
  static constexpr WireMessageType kType = WireMessageType::DestroyRelayed;
  int32_t senderActor = 0;
  int32_t viewId = 0;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// Exactly the sender's actor followed by the WireState body as it arrived, so the server
// relays without re-encoding.
struct WireStateRelayed {
  static constexpr WireMessageType kType = WireMessageType::StateRelayed;
  int32_t senderActor = 0;
  WireState state;
  void Write(WireWriter& w) const;
  void Read(WireReader& r);
};

// --- helpers ----------------------------------------------------------------------------

template <typename Message>
std::vector<uint8_t> EncodeWireMessage(const Message& message) {
  WireWriter writer(Message::kType);
  message.Write(writer);
  return writer.Take();
}

// Reads a body (the type byte already consumed); false unless it is whole and well formed.
template <typename Message>
bool DecodeWireBody(WireReader& reader, Message& out) {
  out.Read(reader);
  return reader.Finished();
}

}  // namespace platform
