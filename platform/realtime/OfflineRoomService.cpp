/*
 * Answers encoded client requests locally, as a room whose one player is kLocalActor. Handle
 * dispatches a request through a table that gives the states each message is accepted in; the
 * handler updates room_ and queues encoded replies, which Handle returns. room_ is both the join
 * announcement and the current room, so later checks and replies build on it. SetUserId has to
 * come before a room is entered, since Enter copies the id into the player entry.
 */
#include "platform/realtime/OfflineRoomService.h"

#include "platform/log/Log.h"

namespace platform {
namespace {

enum : uint32_t { kOutside = 1, kInside = 2, kAnywhere = kOutside | kInside };

using Table = WireDispatcher<OfflineRoomService>;

// Built on first use and shared by all instances; it holds no room state, as Dispatch is handed
// the service to act on.
Table& Requests() {
  static Table table{
      Table::On<WireCreateRoom, &OfflineRoomService::OnCreateRoom>(kAnywhere),
      Table::On<WireJoinRoom, &OfflineRoomService::OnJoinRoom>(kAnywhere),
      Table::On<WireLeaveRoom, &OfflineRoomService::OnLeaveRoom>(kInside),
      Table::On<WireSetRoomProperties, &OfflineRoomService::OnSetRoomProperties>(kInside),
      Table::On<WireSetPlayerProperties, &OfflineRoomService::OnSetPlayerProperties>(kInside),
      Table::On<WireUpdateRoomOptions, &OfflineRoomService::OnUpdateRoomOptions>(kInside),
      Table::On<WireSetMasterClient, &OfflineRoomService::OnSetMasterClient>(kInside),
      Table::On<WireCall, &OfflineRoomService::OnCall>(kInside),
      Table::On<WireInstantiate, &OfflineRoomService::OnIgnored>(kInside),
      Table::On<WireDestroy, &OfflineRoomService::OnIgnoredDestroy>(kInside),
      Table::On<WireState, &OfflineRoomService::OnIgnoredState>(kInside),
      Table::On<WirePing, &OfflineRoomService::OnPing>(kAnywhere),
  };
  return table;
}

}  // namespace

std::vector<std::vector<uint8_t>> OfflineRoomService::Handle(std::span<const uint8_t> request, int64_t nowMs) {
  nowMs_ = nowMs;
  // The previous Handle moved this vector out, which leaves its content unspecified, so it is
  // cleared before handlers append to it.
  replies_.clear();
  auto result = Requests().Dispatch(*this, inRoom_ ? kInside : kOutside, request.data(), request.size());
  // An empty request has no first byte to read as the message type, so no failure reply can name
  // it.
  if (result != WireDispatchResult::Handled && !request.empty()) {
    Log::Warning("Realtime: offline mode cannot do {}", WireMessageTypeName(static_cast<WireMessageType>(request[0])));
    Fail(static_cast<WireMessageType>(request[0]), WireError::NotAllowedInState, "not available offline");
  }
  return std::move(replies_);
}

void OfflineRoomService::Reset() {
  inRoom_ = false;
  room_ = WireRoomJoined();
}

void OfflineRoomService::Fail(WireMessageType operation, WireError error, const char* message) {
  Reply(WireOperationFailed{operation, static_cast<int32_t>(error), message});
}

void OfflineRoomService::Enter(const std::string& name, bool created, const WireRoomOptions& options,
                               bool hasPassword, const WireTable& playerProperties) {
  inRoom_ = true;
  // Create and join are also accepted while inside a room; starting from a fresh value keeps the
  // old room's players and properties out of the new one.
  room_ = WireRoomJoined();
  room_.name = name;
  room_.created = created;
  room_.selfActor = kLocalActor;
  room_.masterActor = kLocalActor;
  room_.open = options.open;
  room_.visible = options.visible;
  room_.maxPlayers = options.maxPlayers;
  room_.hasPassword = hasPassword;
  room_.publishUserId = options.publishUserId;
  room_.properties = options.customProperties;
  room_.lobbyKeys = options.lobbyKeys;
  room_.masterKeys = options.masterKeys;
  room_.expectedUsers = options.expectedUsers;
  room_.players.push_back(WirePlayerInfo{kLocalActor, userId_, playerProperties});
  room_.serverTimeMs = nowMs_;
  Reply(room_);
}

void OfflineRoomService::OnCreateRoom(const WireCreateRoom& m) {
  Enter(m.name, true, m.options, !m.password.empty(), m.playerProperties);
}

void OfflineRoomService::OnJoinRoom(const WireJoinRoom& m) {
  // There is no list of rooms to search, so a join enters under whatever name it gives, with
  // default options.
  WireRoomOptions options;
  options.expectedUsers = m.expectedUsers;
  Enter(m.name, false, options, !m.password.empty(), m.playerProperties);
}

void OfflineRoomService::OnLeaveRoom(const WireLeaveRoom&) {
  Reset();
  Reply(WireRoomLeft{});
}

void OfflineRoomService::OnSetRoomProperties(const WireSetRoomProperties& m) {
  // An empty expected table skips the check. Otherwise it is compare-and-set: if the room holds
  // map = 2 and the request expects map = 1, it fails and map stays 2.
  if (!m.expected.Empty() && !room_.properties.Matches(m.expected)) {
    return Fail(WireMessageType::SetRoomProperties, WireError::PropertiesMismatch, "expected values differ");
  }
  room_.properties.Merge(m.properties);
  Reply(WireRoomPropertiesChanged{kLocalActor, m.properties});
}

void OfflineRoomService::OnSetPlayerProperties(const WireSetPlayerProperties& m) {
  if (m.actor != kLocalActor) {
    return Fail(WireMessageType::SetPlayerProperties, WireError::InvalidRequest, "no such player");
  }
  // Enter adds the local player as the only entry, and the table admits this request only inside a
  // room, so front() exists.
  WireTable& own = room_.players.front().properties;
  if (!m.expected.Empty() && !own.Matches(m.expected)) {
    return Fail(WireMessageType::SetPlayerProperties, WireError::PropertiesMismatch, "expected values differ");
  }
  own.Merge(m.properties);
  Reply(WirePlayerPropertiesChanged{kLocalActor, kLocalActor, m.properties});
}

void OfflineRoomService::OnUpdateRoomOptions(const WireUpdateRoomOptions& m) {
  // Only flagged fields are taken, but the reply carries all four current values: a request
  // flagging just MaxPlayers returns the other three unchanged.
  if (m.fields & WireUpdateRoomOptions::Open) room_.open = m.open;
  if (m.fields & WireUpdateRoomOptions::Visible) room_.visible = m.visible;
  if (m.fields & WireUpdateRoomOptions::MaxPlayers) room_.maxPlayers = m.maxPlayers;
  if (m.fields & WireUpdateRoomOptions::ExpectedUsers) room_.expectedUsers = m.expectedUsers;
  Reply(WireRoomOptionsChanged{room_.open, room_.visible, room_.maxPlayers, room_.expectedUsers});
}

void OfflineRoomService::OnSetMasterClient(const WireSetMasterClient& m) {
  if (m.actor != kLocalActor) {
    return Fail(WireMessageType::SetMasterClient, WireError::InvalidRequest, "no such player");
  }
  // The local player is already master, so nothing is stored; the reply still gives the client its
  // answer.
  Reply(WireMasterChanged{kLocalActor});
}

void OfflineRoomService::OnCall(const WireCall& m) {
  // Buffered targets are not kept, as nobody can join later. A call to a player other than
  // kLocalActor ends here without a failure reply.
  bool echoed = m.target == WireCallTarget::MasterClient || m.target == WireCallTarget::AllViaServer ||
                (m.target == WireCallTarget::Player && m.targetActor == kLocalActor);
  if (echoed) Reply(WireCallRelayed{kLocalActor, m.viewId, m.method, m.args, nowMs_});
}

// The client's own time goes back unchanged beside the service time, so the round trip can be
// measured on the client's clock alone.
void OfflineRoomService::OnPing(const WirePing& m) { Reply(WirePong{m.clientTimeMs, nowMs_}); }

}  // namespace platform
