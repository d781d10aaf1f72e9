#include "platform/realtime/wire/WireMessages.h"

#include "platform/realtime/wire/WireLimits.h"

namespace platform {
namespace {

constexpr size_t kName = WireLimits::kMaxNameBytes;

std::string ReadName(WireReader& r) { return r.ReadString(kName); }
std::vector<std::string> ReadNames(WireReader& r) { return r.ReadStringList(kName); }

}  // namespace

void WireRoomOptions::Write(WireWriter& w) const {
  w.WriteBool(visible);
  w.WriteBool(open);
  w.WriteU8(maxPlayers);
  w.WriteTable(customProperties);
  w.WriteStringList(lobbyKeys);
  w.WriteBool(publishUserId);
  w.WriteStringList(expectedUsers);
}
void WireRoomOptions::Read(WireReader& r) {
  visible = r.ReadBool();
  open = r.ReadBool();
  maxPlayers = r.ReadU8();
  customProperties = r.ReadTable();
  lobbyKeys = ReadNames(r);
  publishUserId = r.ReadBool();
  expectedUsers = ReadNames(r);
}

void WireRoomListing::Write(WireWriter& w) const {
  w.WriteString(name);
  w.WriteU8(playerCount);
  w.WriteU8(maxPlayers);
  w.WriteBool(open);
  w.WriteBool(visible);
  w.WriteBool(hasPassword);
  w.WriteTable(properties);
}
void WireRoomListing::Read(WireReader& r) {
  name = ReadName(r);
  playerCount = r.ReadU8();
  maxPlayers = r.ReadU8();
  open = r.ReadBool();
  visible = r.ReadBool();
  hasPassword = r.ReadBool();
  properties = r.ReadTable();
}

void WirePlayerInfo::Write(WireWriter& w) const {
  w.WriteI32(actor);
  w.WriteString(userId);
  w.WriteTable(properties);
}
void WirePlayerInfo::Read(WireReader& r) {
  actor = r.ReadI32();
  userId = ReadName(r);
  properties = r.ReadTable();
}

void WireHello::Write(WireWriter& w) const {
  w.WriteU16(protocolVersion);
  w.WriteString(userId);
  w.WriteString(appVersion);
}
void WireHello::Read(WireReader& r) {
  protocolVersion = r.ReadU16();
  userId = ReadName(r);
  appVersion = ReadName(r);
}

void WirePing::Write(WireWriter& w) const { w.WriteI64(clientTimeMs); }
void WirePing::Read(WireReader& r) { clientTimeMs = r.ReadI64(); }

void WireCreateRoom::Write(WireWriter& w) const {
  w.WriteString(name);
  options.Write(w);
  w.WriteString(password);
  w.WriteTable(playerProperties);
}
void WireCreateRoom::Read(WireReader& r) {
  name = ReadName(r);
  options.Read(r);
  password = ReadName(r);
  playerProperties = r.ReadTable();
}

void WireJoinRoom::Write(WireWriter& w) const {
  w.WriteString(name);
  w.WriteStringList(expectedUsers);
  w.WriteString(password);
  w.WriteTable(playerProperties);
}
void WireJoinRoom::Read(WireReader& r) {
  name = ReadName(r);
  expectedUsers = ReadNames(r);
  password = ReadName(r);
  playerProperties = r.ReadTable();
}

void WireSetRoomProperties::Write(WireWriter& w) const {
  w.WriteTable(properties);
  w.WriteTable(expected);
}
void WireSetRoomProperties::Read(WireReader& r) {
  properties = r.ReadTable();
  expected = r.ReadTable();
}

void WireSetPlayerProperties::Write(WireWriter& w) const {
  w.WriteI32(actor);
  w.WriteTable(properties);
  w.WriteTable(expected);
}
void WireSetPlayerProperties::Read(WireReader& r) {
  actor = r.ReadI32();
  properties = r.ReadTable();
  expected = r.ReadTable();
}

void WireUpdateRoomOptions::Write(WireWriter& w) const {
  w.WriteU8(fields);
  w.WriteBool(open);
  w.WriteBool(visible);
  w.WriteU8(maxPlayers);
  w.WriteStringList(expectedUsers);
}
void WireUpdateRoomOptions::Read(WireReader& r) {
  fields = r.ReadU8();
  open = r.ReadBool();
  visible = r.ReadBool();
  maxPlayers = r.ReadU8();
  expectedUsers = ReadNames(r);
}

void WireSetMasterClient::Write(WireWriter& w) const { w.WriteI32(actor); }
void WireSetMasterClient::Read(WireReader& r) { actor = r.ReadI32(); }

void WireCall::Write(WireWriter& w) const {
  w.WriteU8(static_cast<uint8_t>(target));
  w.WriteI32(targetActor);
  w.WriteI32(viewId);
  w.WriteString(method);
  w.WriteObjectArray(args);
}
void WireCall::Read(WireReader& r) {
  uint8_t t = r.ReadU8();
  if (t >= kWireCallTargetCount) r.Fail();
  target = static_cast<WireCallTarget>(t);
  targetActor = r.ReadI32();
  viewId = r.ReadI32();
  method = ReadName(r);
  args = r.ReadObjectArray();
}

void WireInstantiate::Write(WireWriter& w) const {
  w.WriteI32(viewId);
  w.WriteBool(roomObject);
  w.WriteString(templateName);
  w.WriteVector3(position);
  w.WriteQuaternion(rotation);
  w.WriteU8(group);
  w.WriteObjectArray(data);
}
void WireInstantiate::Read(WireReader& r) {
  viewId = r.ReadI32();
  roomObject = r.ReadBool();
  templateName = ReadName(r);
  position = r.ReadVector3();
  rotation = r.ReadQuaternion();
  group = r.ReadU8();
  data = r.ReadObjectArray();
}

void WireDestroy::Write(WireWriter& w) const { w.WriteI32(viewId); }
void WireDestroy::Read(WireReader& r) { viewId = r.ReadI32(); }

void WireState::Write(WireWriter& w) const {
  w.WriteI32(viewId);
  w.WriteU32(sequence);
  w.WriteI64(sendTimeMs);
  w.WriteObjectArray(payload);
}
void WireState::Read(WireReader& r) {
  viewId = r.ReadI32();
  sequence = r.ReadU32();
  sendTimeMs = r.ReadI64();
  payload = r.ReadObjectArray();
}

void WireWelcome::Write(WireWriter& w) const {
  w.WriteU16(protocolVersion);
  w.WriteString(userId);
  w.WriteI64(serverTimeMs);
}
void WireWelcome::Read(WireReader& r) {
  protocolVersion = r.ReadU16();
  userId = ReadName(r);
  serverTimeMs = r.ReadI64();
}

void WireRefused::Write(WireWriter& w) const {
  w.WriteI32(code);
  w.WriteString(message);
}
void WireRefused::Read(WireReader& r) {
  code = r.ReadI32();
  message = r.ReadString();
}

void WirePong::Write(WireWriter& w) const {
  w.WriteI64(clientTimeMs);
  w.WriteI64(serverTimeMs);
}
void WirePong::Read(WireReader& r) {
  clientTimeMs = r.ReadI64();
  serverTimeMs = r.ReadI64();
}

void WireRoomList::Write(WireWriter& w) const {
  w.WriteU32(static_cast<uint32_t>(rooms.size()));
  for (const WireRoomListing& room : rooms) room.Write(w);
}
void WireRoomList::Read(WireReader& r) {
  uint32_t count = r.ReadU32();
  // Each listing takes at least 13 bytes, so the count is bounded by the message.
  if (count > WireLimits::kMaxElements || count * size_t{13} > r.Remaining()) r.Fail();
  rooms.clear();
  for (uint32_t i = 0; i < count && r.Ok(); ++i) rooms.emplace_back().Read(r);
}

void WireOperationFailed::Write(WireWriter& w) const {
  w.WriteType(operation);
  w.WriteI32(code);
  w.WriteString(message);
}
void WireOperationFailed::Read(WireReader& r) {
  operation = static_cast<WireMessageType>(r.ReadU8());
  code = r.ReadI32();
  message = r.ReadString();
}

void WireRoomJoined::Write(WireWriter& w) const {
  w.WriteString(name);
  w.WriteBool(created);
  w.WriteI32(selfActor);
  w.WriteI32(masterActor);
  w.WriteBool(open);
  w.WriteBool(visible);
  w.WriteU8(maxPlayers);
  w.WriteBool(hasPassword);
  w.WriteBool(publishUserId);
  w.WriteTable(properties);
  w.WriteStringList(lobbyKeys);
  w.WriteStringList(expectedUsers);
  w.WriteU32(static_cast<uint32_t>(players.size()));
  for (const WirePlayerInfo& player : players) player.Write(w);
  w.WriteI64(serverTimeMs);
}
void WireRoomJoined::Read(WireReader& r) {
  name = ReadName(r);
  created = r.ReadBool();
  selfActor = r.ReadI32();
  masterActor = r.ReadI32();
  open = r.ReadBool();
  visible = r.ReadBool();
  maxPlayers = r.ReadU8();
  hasPassword = r.ReadBool();
  publishUserId = r.ReadBool();
  properties = r.ReadTable();
  lobbyKeys = ReadNames(r);
  expectedUsers = ReadNames(r);
  uint32_t count = r.ReadU32();
  // A player takes at least 12 bytes.
  if (count > WireLimits::kMaxElements || count * size_t{12} > r.Remaining()) r.Fail();
  players.clear();
  for (uint32_t i = 0; i < count && r.Ok(); ++i) players.emplace_back().Read(r);
  serverTimeMs = r.ReadI64();
}

void WirePlayerJoined::Write(WireWriter& w) const { player.Write(w); }
void WirePlayerJoined::Read(WireReader& r) { player.Read(r); }

void WirePlayerLeft::Write(WireWriter& w) const { w.WriteI32(actor); }
void WirePlayerLeft::Read(WireReader& r) { actor = r.ReadI32(); }

void WireMasterChanged::Write(WireWriter& w) const { w.WriteI32(actor); }
void WireMasterChanged::Read(WireReader& r) { actor = r.ReadI32(); }

void WireRoomPropertiesChanged::Write(WireWriter& w) const {
  w.WriteI32(writerActor);
  w.WriteTable(changes);
}
void WireRoomPropertiesChanged::Read(WireReader& r) {
  writerActor = r.ReadI32();
  changes = r.ReadTable();
}

void WirePlayerPropertiesChanged::Write(WireWriter& w) const {
  w.WriteI32(writerActor);
  w.WriteI32(actor);
  w.WriteTable(changes);
}
void WirePlayerPropertiesChanged::Read(WireReader& r) {
  writerActor = r.ReadI32();
  actor = r.ReadI32();
  changes = r.ReadTable();
}

void WireRoomOptionsChanged::Write(WireWriter& w) const {
  w.WriteBool(open);
  w.WriteBool(visible);
  w.WriteU8(maxPlayers);
  w.WriteStringList(expectedUsers);
}
void WireRoomOptionsChanged::Read(WireReader& r) {
  open = r.ReadBool();
  visible = r.ReadBool();
  maxPlayers = r.ReadU8();
  expectedUsers = ReadNames(r);
}

void WireCallRelayed::Write(WireWriter& w) const {
  w.WriteI32(senderActor);
  w.WriteI32(viewId);
  w.WriteString(method);
  w.WriteObjectArray(args);
  w.WriteI64(serverTimeMs);
}
void WireCallRelayed::Read(WireReader& r) {
  senderActor = r.ReadI32();
  viewId = r.ReadI32();
  method = ReadName(r);
  args = r.ReadObjectArray();
  serverTimeMs = r.ReadI64();
}

void WireInstantiateRelayed::Write(WireWriter& w) const {
  w.WriteI32(senderActor);
  w.WriteI32(ownerActor);
  w.WriteI32(viewId);
  w.WriteString(templateName);
  w.WriteVector3(position);
  w.WriteQuaternion(rotation);
  w.WriteU8(group);
  w.WriteObjectArray(data);
  w.WriteI64(serverTimeMs);
}
void WireInstantiateRelayed::Read(WireReader& r) {
  senderActor = r.ReadI32();
  ownerActor = r.ReadI32();
  viewId = r.ReadI32();
  templateName = ReadName(r);
  position = r.ReadVector3();
  rotation = r.ReadQuaternion();
  group = r.ReadU8();
  data = r.ReadObjectArray();
  serverTimeMs = r.ReadI64();
}

void WireDestroyRelayed::Write(WireWriter& w) const {
  w.WriteI32(senderActor);
  w.WriteI32(viewId);
}
void WireDestroyRelayed::Read(WireReader& r) {
  senderActor = r.ReadI32();
  viewId = r.ReadI32();
}

void WireStateRelayed::Write(WireWriter& w) const {
  w.WriteI32(senderActor);
  state.Write(w);
}
void WireStateRelayed::Read(WireReader& r) {
  senderActor = r.ReadI32();
  state.Read(r);
}

}  // namespace platform
