/*
 * Turns the bodies of the realtime messages into bytes and back. Write wraps the WireWriter in a
 * FieldWriter, Read wraps the WireReader in a FieldReader, and both pass it to the Fields overload
 * of that message, which visits the members in wire order. Nested parts go through their own Write
 * and Read, so they follow the same path. No tags mark the fields: the order of the calls is the
 * format, and a change to it must reach client and server together. The leading type byte is not
 * part of these bodies.
 */
#include "platform/realtime/wire/WireMessages.h"

#include <type_traits>

#include "platform/realtime/wire/WireLimits.h"

namespace platform {
namespace {

// Each message lists its fields once, in wire order, in a Fields(io, message) overload; the
// same list writes (FieldWriter) and reads (FieldReader), so the two cannot drift apart.
// What only a reader needs (a name's shorter limit, a range check, a bound on a count) is
// said by the field's kind.

// The message as an Io sees it: const when writing.
template <class M, class Io>
using Msg = std::conditional_t<Io::kWriting, const M, M>;

// The writing half of the pair. A field list calls the same names on either class, so a new kind
// of field needs a method in both, and the two must agree on the bytes. Nothing is checked here:
// limits are enforced when reading, so the sender has to keep its values within them.
class FieldWriter {
 public:
  static constexpr bool kWriting = true;
  explicit FieldWriter(WireWriter& w) : w_(w) {}
  void Bool(bool v) { w_.WriteBool(v); }
  void U8(uint8_t v) { w_.WriteU8(v); }
  void U16(uint16_t v) { w_.WriteU16(v); }
  void U32(uint32_t v) { w_.WriteU32(v); }
  void I32(int32_t v) { w_.WriteI32(v); }
  void I64(int64_t v) { w_.WriteI64(v); }
  // A name or an id: a string the reader bounds at kMaxNameBytes.
  void Name(const std::string& v) { w_.WriteString(v); }
  void Names(const std::vector<std::string>& v) { w_.WriteStringList(v); }
  // Free text, bounded only by the general string limit.
  void Text(const std::string& v) { w_.WriteString(v); }
  void Table(const WireTable& v) { w_.WriteTable(v); }
  void Objects(const WireValue::ObjectArray& v) { w_.WriteObjectArray(v); }
  void Vector3(const glm::vec3& v) { w_.WriteVector3(v); }
  void Quaternion(const glm::quat& v) { w_.WriteQuaternion(v); }
  void Type(WireMessageType v) { w_.WriteType(v); }
  // An enumeration sent as one byte, below `count`.
  template <class E>
  void Enum(E v, uint8_t /*count*/) {
    w_.WriteU8(static_cast<uint8_t>(v));
  }
  template <class Part>
  void Nested(const Part& part) {
    // Adds no length or marker: the part's fields simply follow those of the message around it.
    part.Write(w_);
  }
  // A 32-bit count, then the parts; each part takes at least minBytes.
  template <class Part>
  void List(const std::vector<Part>& parts, size_t /*minBytes*/) {
    // The caller keeps the list within kMaxElements; the reader refuses a longer one, and the
    // whole message with it.
    w_.WriteU32(static_cast<uint32_t>(parts.size()));
    for (const Part& part : parts) part.Write(w_);
  }

 private:
  WireWriter& w_;
};

// The reading half. No method reports a failure and a field list does not stop at one: the
// remaining reads still run, and the failure stays in the WireReader. The members are therefore
// usable only if the reader is still Ok after the whole list.
class FieldReader {
 public:
  static constexpr bool kWriting = false;
  explicit FieldReader(WireReader& r) : r_(r) {}
  void Bool(bool& v) { v = r_.ReadBool(); }
  void U8(uint8_t& v) { v = r_.ReadU8(); }
  void U16(uint16_t& v) { v = r_.ReadU16(); }
  void U32(uint32_t& v) { v = r_.ReadU32(); }
  void I32(int32_t& v) { v = r_.ReadI32(); }
  void I64(int64_t& v) { v = r_.ReadI64(); }
  void Name(std::string& v) { v = r_.ReadString(WireLimits::kMaxNameBytes); }
  void Names(std::vector<std::string>& v) { v = r_.ReadStringList(WireLimits::kMaxNameBytes); }
  void Text(std::string& v) { v = r_.ReadString(); }
  void Table(WireTable& v) { v = r_.ReadTable(); }
  void Objects(WireValue::ObjectArray& v) { v = r_.ReadObjectArray(); }
  void Vector3(glm::vec3& v) { v = r_.ReadVector3(); }
  void Quaternion(glm::quat& v) { v = r_.ReadQuaternion(); }
  // Any byte: a type the receiver does not know stays as sent.
  void Type(WireMessageType& v) { v = static_cast<WireMessageType>(r_.ReadU8()); }
  template <class E>
  void Enum(E& v, uint8_t count) {
    uint8_t raw = r_.ReadU8();
    // With a count of 3, bytes 0 to 2 pass and 3 fails. The member still receives the raw value
    // below, so only the reader's failure tells that it is out of range.
    if (raw >= count) r_.Fail();
    v = static_cast<E>(raw);
  }
  template <class Part>
  void Nested(Part& part) {
    part.Read(r_);
  }
  // The count is bounded by the message: every part takes at least minBytes.
  template <class Part>
  void List(std::vector<Part>& parts, size_t minBytes) {
    uint32_t count = r_.ReadU32();
    // Checked before anything is allocated, so a short message cannot claim a long list. With
    // 13-byte parts and 100 bytes left, a count of 7 passes (91) and 8 fails (104). Testing
    // kMaxElements first also keeps the product small.
    if (count > WireLimits::kMaxElements || count * minBytes > r_.Remaining()) r_.Fail();
    // Reading into a message that already holds parts replaces them.
    parts.clear();
    // Stops at the first part that fails. That part stays in the vector half read, which does no
    // harm as long as the caller drops the message on failure.
    for (uint32_t i = 0; i < count && r_.Ok(); ++i) parts.emplace_back().Read(r_);
  }

 private:
  WireReader& r_;
};

// --- shared parts ---------------------------------------------------------------------

template <class Io>
void Fields(Io& io, Msg<WireRoomOptions, Io>& m) {
  // The room password is not among the options: WireCreateRoom sends it as a field of its own
  // after them.
  io.Bool(m.visible);
  io.Bool(m.open);
  io.U8(m.maxPlayers);
  io.Table(m.customProperties);
  io.Names(m.lobbyKeys);
  io.Bool(m.publishUserId);
  io.Names(m.expectedUsers);
  io.Names(m.masterKeys);
}

// The minimum size given in WireRoomList is counted from this list, so a field added or removed
// here changes that number too. The same holds for WirePlayerInfo with WireRoomJoined, and for
// WireFriendInfo with WireFriendList.
template <class Io>
void Fields(Io& io, Msg<WireRoomListing, Io>& m) {
  io.Name(m.name);
  io.U8(m.playerCount);
  io.U8(m.maxPlayers);
  io.Bool(m.open);
  io.Bool(m.visible);
  io.Bool(m.hasPassword);
  io.Table(m.properties);
}

template <class Io>
void Fields(Io& io, Msg<WirePlayerInfo, Io>& m) {
  io.I32(m.actor);
  io.Name(m.userId);
  io.Table(m.properties);
}

// --- client -> server -----------------------------------------------------------------

template <class Io>
void Fields(Io& io, Msg<WireHello, Io>& m) {
  io.U16(m.protocolVersion);
  io.Name(m.userId);
  io.Name(m.appVersion);
  io.Name(m.token);
}

template <class Io>
void Fields(Io& io, Msg<WirePing, Io>& m) {
  io.I64(m.clientTimeMs);
}

template <class Io>
void Fields(Io& io, Msg<WireCreateRoom, Io>& m) {
  io.Name(m.name);
  io.Nested(m.options);
  // Read as a name, so a password is held to kMaxNameBytes, 128 bytes, here and in WireJoinRoom
  // alike.
  io.Name(m.password);
  io.Table(m.playerProperties);
}

template <class Io>
void Fields(Io& io, Msg<WireJoinRoom, Io>& m) {
  io.Name(m.name);
  io.Names(m.expectedUsers);
  io.Name(m.password);
  io.Table(m.playerProperties);
}

template <class Io>
void Fields(Io& io, Msg<WireSetRoomProperties, Io>& m) {
  io.Table(m.properties);
  // The condition of the update: the values the server is to find before it applies the first
  // table. A mismatch is answered with PropertiesMismatch.
  io.Table(m.expected);
}

template <class Io>
void Fields(Io& io, Msg<WireSetPlayerProperties, Io>& m) {
  io.I32(m.actor);
  io.Table(m.properties);
  io.Table(m.expected);
}

template <class Io>
void Fields(Io& io, Msg<WireUpdateRoomOptions, Io>& m) {
  // Whatever this byte holds, the four values after it are on the wire; no field list has optional
  // parts.
  io.U8(m.fields);
  io.Bool(m.open);
  io.Bool(m.visible);
  io.U8(m.maxPlayers);
  io.Names(m.expectedUsers);
}

template <class Io>
void Fields(Io& io, Msg<WireSetMasterClient, Io>& m) {
  io.I32(m.actor);
}

template <class Io>
void Fields(Io& io, Msg<WireCall, Io>& m) {
  io.Enum(m.target, kWireCallTargetCount);
  // Sent for every kind of target, so the layout does not depend on the enumeration before it.
  io.I32(m.targetActor);
  io.I32(m.viewId);
  io.Name(m.method);
  io.Objects(m.args);
}

template <class Io>
void Fields(Io& io, Msg<WireInstantiate, Io>& m) {
  io.I32(m.viewId);
  io.Bool(m.roomObject);
  io.Name(m.templateName);
  io.Vector3(m.position);
  io.Quaternion(m.rotation);
  io.U8(m.group);
  io.Objects(m.data);
}

template <class Io>
void Fields(Io& io, Msg<WireDestroy, Io>& m) {
  io.I32(m.viewId);
}

template <class Io>
void Fields(Io& io, Msg<WireState, Io>& m) {
  io.I32(m.viewId);
  io.U32(m.sequence);
  io.I64(m.sendTimeMs);
  io.Objects(m.payload);
}

// --- server -> client -----------------------------------------------------------------

template <class Io>
void Fields(Io& io, Msg<WireWelcome, Io>& m) {
  io.U16(m.protocolVersion);
  io.Name(m.userId);
  io.I64(m.serverTimeMs);
}

template <class Io>
void Fields(Io& io, Msg<WireRefused, Io>& m) {
  // A full 32-bit integer and not an Enum field: WireError runs from -6 to 32767, which one byte
  // cannot hold, and a code the client does not know still reads.
  io.I32(m.code);
  io.Text(m.message);
}

template <class Io>
void Fields(Io& io, Msg<WirePong, Io>& m) {
  // With the local time of arrival, these two make one sample for ServiceClock::AddSample. Sent at
  // 1000, stamped 5000 and received at 1100 gives a round trip of 100 and an offset of 5000 + 50 -
  // 1100 = 3950.
  io.I64(m.clientTimeMs);
  io.I64(m.serverTimeMs);
}

template <class Io>
void Fields(Io& io, Msg<WireRoomList, Io>& m) {
  // The sum is 4 for an empty name, 5 for the five one-byte fields and 4 for an empty table. A
  // number above the true minimum would refuse valid lists.
  io.List(m.rooms, 13);  // a listing takes at least 13 bytes
}

template <class Io>
void Fields(Io& io, Msg<WireFindFriends, Io>& m) {
  io.Names(m.userIds);
}

template <class Io>
void Fields(Io& io, Msg<WireFriendInfo, Io>& m) {
  io.Name(m.userId);
  io.Bool(m.online);
  io.Name(m.room);
}

template <class Io>
void Fields(Io& io, Msg<WireFriendList, Io>& m) {
  // Two empty names at 4 bytes each and one byte for the online flag.
  io.List(m.friends, 9);  // an entry takes at least 9 bytes
}

template <class Io>
void Fields(Io& io, Msg<WireOperationFailed, Io>& m) {
  io.Type(m.operation);
  io.I32(m.code);
  io.Text(m.message);
}

template <class Io>
void Fields(Io& io, Msg<WireRoomJoined, Io>& m) {
  io.Name(m.name);
  io.Bool(m.created);
  io.I32(m.selfActor);
  io.I32(m.masterActor);
  io.Bool(m.open);
  io.Bool(m.visible);
  io.U8(m.maxPlayers);
  io.Bool(m.hasPassword);
  io.Bool(m.publishUserId);
  io.Table(m.properties);
  io.Names(m.lobbyKeys);
  io.Names(m.expectedUsers);
  io.Names(m.masterKeys);
  // 4 for the actor, 4 for an empty user id and 4 for an empty table.
  io.List(m.players, 12);  // a player takes at least 12 bytes
  io.I64(m.serverTimeMs);
}

template <class Io>
void Fields(Io& io, Msg<WirePlayerJoined, Io>& m) {
  io.Nested(m.player);
}

template <class Io>
void Fields(Io& io, Msg<WirePlayerLeft, Io>& m) {
  io.I32(m.actor);
}

template <class Io>
void Fields(Io& io, Msg<WireMasterChanged, Io>& m) {
  io.I32(m.actor);
}

template <class Io>
void Fields(Io& io, Msg<WireRoomPropertiesChanged, Io>& m) {
  io.I32(m.writerActor);
  io.Table(m.changes);
}

template <class Io>
void Fields(Io& io, Msg<WirePlayerPropertiesChanged, Io>& m) {
  // Writer first, then the player whose table changed. Both are plain I32, so two builds that
  // disagree on the order would decode without an error and mix up the players.
  io.I32(m.writerActor);
  io.I32(m.actor);
  io.Table(m.changes);
}

template <class Io>
void Fields(Io& io, Msg<WireRoomOptionsChanged, Io>& m) {
  io.Bool(m.open);
  io.Bool(m.visible);
  io.U8(m.maxPlayers);
  io.Names(m.expectedUsers);
}

template <class Io>
void Fields(Io& io, Msg<WireCallRelayed, Io>& m) {
  // Compared with WireCall, the target and its actor are gone, the sender stands in front and the
  // server's time at the end.
  io.I32(m.senderActor);
  io.I32(m.viewId);
  io.Name(m.method);
  io.Objects(m.args);
  io.I64(m.serverTimeMs);
}

template <class Io>
void Fields(Io& io, Msg<WireInstantiateRelayed, Io>& m) {
  io.I32(m.senderActor);
  io.I32(m.ownerActor);
  io.I32(m.viewId);
  io.Name(m.templateName);
  io.Vector3(m.position);
  io.Quaternion(m.rotation);
  io.U8(m.group);
  io.Objects(m.data);
  io.I64(m.serverTimeMs);
}

template <class Io>
void Fields(Io& io, Msg<WireDestroyRelayed, Io>& m) {
  io.I32(m.senderActor);
  io.I32(m.viewId);
}

template <class Io>
void Fields(Io& io, Msg<WireStateRelayed, Io>& m) {
  io.I32(m.senderActor);
  // The state follows the sender with nothing between them, so the rest of this body is byte for
  // byte the body of a WireState.
  io.Nested(m.state);
}

}  // namespace

// Write and Read of each message: its one field list, through a writer or a reader.
#define CLIENT_WIRE_FIELDS(Message)                \
  void Message::Write(WireWriter& w) const {       \
    FieldWriter io(w);                             \
    Fields(io, *this);                             \
  }                                                \
  void Message::Read(WireReader& r) {              \
    FieldReader io(r);                             \
    Fields(io, *this);                             \
  }

// A message needs both a field list above and a line here, and so does a part used by Nested or
// List. Io is deduced from the first argument alone, after which only the overload for this
// message type accepts *this. Write is const, which matches the const message that Msg gives a
// writer.
CLIENT_WIRE_FIELDS(WireRoomOptions)
CLIENT_WIRE_FIELDS(WireRoomListing)
CLIENT_WIRE_FIELDS(WirePlayerInfo)
CLIENT_WIRE_FIELDS(WireHello)
CLIENT_WIRE_FIELDS(WirePing)
CLIENT_WIRE_FIELDS(WireCreateRoom)
CLIENT_WIRE_FIELDS(WireJoinRoom)
CLIENT_WIRE_FIELDS(WireSetRoomProperties)
CLIENT_WIRE_FIELDS(WireSetPlayerProperties)
CLIENT_WIRE_FIELDS(WireUpdateRoomOptions)
CLIENT_WIRE_FIELDS(WireSetMasterClient)
CLIENT_WIRE_FIELDS(WireCall)
CLIENT_WIRE_FIELDS(WireInstantiate)
CLIENT_WIRE_FIELDS(WireDestroy)
CLIENT_WIRE_FIELDS(WireState)
CLIENT_WIRE_FIELDS(WireWelcome)
CLIENT_WIRE_FIELDS(WireRefused)
CLIENT_WIRE_FIELDS(WirePong)
CLIENT_WIRE_FIELDS(WireRoomList)
CLIENT_WIRE_FIELDS(WireOperationFailed)
CLIENT_WIRE_FIELDS(WireFindFriends)
CLIENT_WIRE_FIELDS(WireFriendInfo)
CLIENT_WIRE_FIELDS(WireFriendList)
CLIENT_WIRE_FIELDS(WireRoomJoined)
CLIENT_WIRE_FIELDS(WirePlayerJoined)
CLIENT_WIRE_FIELDS(WirePlayerLeft)
CLIENT_WIRE_FIELDS(WireMasterChanged)
CLIENT_WIRE_FIELDS(WireRoomPropertiesChanged)
CLIENT_WIRE_FIELDS(WirePlayerPropertiesChanged)
CLIENT_WIRE_FIELDS(WireRoomOptionsChanged)
CLIENT_WIRE_FIELDS(WireCallRelayed)
CLIENT_WIRE_FIELDS(WireInstantiateRelayed)
CLIENT_WIRE_FIELDS(WireDestroyRelayed)
CLIENT_WIRE_FIELDS(WireStateRelayed)

#undef CLIENT_WIRE_FIELDS

}  // namespace platform
