#pragma once
// One room of the room server: its members in join order, properties, options, reservations
// for expected users, the master client, and the cache that late joiners receive (the
// instantiations still alive and the buffered calls, in their original order). It relays
// calls and state streams to its members. Called only from the server's one thread.
#include <cstdint>
#include <string>
#include <vector>

#include "peers/realtime/RoomOutbox.h"
#include "peers/realtime/RoomPassword.h"
#include "platform/realtime/SenderBudget.h"
#include "platform/realtime/wire/Wire.h"

namespace peers {

// What one room holds at most, so that no member can grow it without bound: the properties
// (with the room's whole property state small enough that a join snapshot is always one
// message a client takes), and the cache late joiners replay, per sender and in all.
struct RoomLimits {
  static constexpr size_t kMaxRoomProperties = 256;
  static constexpr size_t kMaxPlayerProperties = 64;
  // Room and player properties, encoded: a crafted map keeps its added blocks in a room
  // property, so the share is large, and still leaves the join snapshot a quarter of a message.
  static constexpr size_t kMaxStateBytes = 192 * 1024;
  static constexpr size_t kMaxCachedPerActor = 512;     // buffered calls and instantiations
  static constexpr size_t kMaxCachedPerRoom = 2048;
  static constexpr size_t kMaxCachedBytesPerActor = 512 * 1024;
  static constexpr size_t kMaxCachedBytesPerRoom = 2 * 1024 * 1024;
  // Objects one member may instantiate (avatars, projectile twins): a burst, then a rate a
  // fast-firing weapon stays well under. Room objects, the master's, are not counted.
  static constexpr double kInstantiationBurst = 20;
  static constexpr double kInstantiationsPerSecond = 60;
};

struct RoomMember {
  int32_t actor = 0;
  SessionId session = 0;
  std::string userId;
  platform::WireTable properties;
  size_t propertyBytes = 0;  // encoded size of `properties`
  size_t cachedEvents = 0;   // what it has in the room's cache
  size_t cachedBytes = 0;
  bool stateWaiting = false;  // a state of it waits to be relayed (see Room::RelayState)
};

class Room {
 public:
  Room(std::string appVersion, const platform::WireCreateRoom& request, RoomOutbox& outbox);

  const std::string& Name() const { return name_; }
  const std::string& AppVersion() const { return appVersion_; }
  bool Visible() const { return options_.visible; }
  bool Empty() const { return members_.empty(); }
  size_t MemberCount() const { return members_.size(); }
  int32_t MasterActor() const { return masterActor_; }
  const RoomMember* FindMember(SessionId session) const;
  const RoomMember* FindActor(int32_t actor) const;
  platform::WireRoomListing Listing() const;
  // True once since the last call when what the lobby shows of this room changed.
  bool TakeListingChanged();

  // Ok, or why this user may not join with this password and these extra reservations.
  platform::WireError CanJoin(const std::string& userId, const std::string& password,
                              const std::vector<std::string>& expectedUsers) const;
  // Ok, or LimitExceeded when a joiner's own properties would break the room's limits.
  platform::WireError CanTakePlayerProperties(const platform::WireTable& properties) const;
  // The same for the properties a room is created with.
  static platform::WireError CanCreateWith(const platform::WireTable& roomProperties,
                                           const platform::WireTable& playerProperties);
  // Adds the member (CanJoin already passed), replies RoomJoined and the cache to it and
  // tells the others. Returns the new actor.
  int32_t Join(SessionId session, const std::string& userId, const platform::WireTable& properties,
               const std::vector<std::string>& expectedUsers, bool created, int64_t nowMs);
  // Removes the member with its objects and buffered calls; hands the master role on.
  void Leave(SessionId session);

  // In-room operations of the member `from`; a non-Ok result is answered as OperationFailed.
  platform::WireError SetRoomProperties(const RoomMember& from, const platform::WireSetRoomProperties& m);
  platform::WireError SetPlayerProperties(const RoomMember& from, const platform::WireSetPlayerProperties& m);
  platform::WireError UpdateOptions(const RoomMember& from, const platform::WireUpdateRoomOptions& m);
  platform::WireError SetMasterClient(const RoomMember& from, const platform::WireSetMasterClient& m);
  platform::WireError Call(const RoomMember& from, const platform::WireCall& m, int64_t nowMs);
  platform::WireError Instantiate(const RoomMember& from, const platform::WireInstantiate& m, int64_t nowMs);
  void Destroy(const RoomMember& from, const platform::WireDestroy& m);
  // `body` is a validated State body: relayed to the others as StateRelayed, unparsed. The
  // relays wait until every member has sent a state since the last release, then go out
  // together, so that a tick's burst reaches each member in one datagram instead of being
  // split where a receive batch ended. The service releases the rest after a drain that
  // brought the room none or when its members do not send in step (see BurstsComeWhole), and
  // at the end of its step.
  // Whatever else the room sends, and every change of its members, must come after
  // ReleaseStates (the service releases before anything but a state).
  void RelayState(const RoomMember& from, std::span<const uint8_t> body);
  bool HasWaitingStates() const { return !waiting_.empty(); }
  size_t WaitingStates() const { return waiting_.size(); }
  size_t WaitingSenders() const { return waitingSenders_; }  // members with states waiting
  // Relays the waiting states in the order they came, before the room's burst is whole.
  void ReleaseStates();
  // Whether the room's last bursts came whole (a state of every member before a release): only
  // then is its next one worth waiting for. Streams spread over the tick never come whole, but
  // a step the server was late for may take in a whole one by chance, so one is not enough.
  bool BurstsComeWhole() const { return wholeBursts_ == kWholeBurstsToWaitFor; }

 private:
  // What late joiners replay: an encoded InstantiateRelayed or CallRelayed.
  struct CachedEvent {
    int32_t senderActor;
    int32_t viewId;
    bool isInstantiation;
    std::vector<uint8_t> bytes;
  };
  struct NetworkObject {
    int32_t viewId;
    int32_t ownerActor;  // 0: the room
  };

  RoomMember* FindMutableActor(int32_t actor);
  void RelayWaitingStates();
  size_t StateBytes() const;  // room and player properties, encoded
  // Adds an event to the cache when the sender's and the room's share allow it.
  bool Cache(RoomMember& sender, CachedEvent event);
  // Drops the cached events `drop` picks, keeping every sender's share right.
  template <typename Predicate>
  void DropCached(Predicate drop);
  void SendTo(SessionId session, const std::vector<uint8_t>& bytes);
  void SendToAll(const std::vector<uint8_t>& bytes, uint8_t channel = platform::WireLimits::kReliableChannel);
  void SendToOthers(SessionId except, std::span<const uint8_t> bytes,
                    uint8_t channel = platform::WireLimits::kReliableChannel);
  void SetMaster(int32_t actor);
  void RemoveObject(int32_t viewId);
  size_t OutstandingReservations(const std::vector<std::string>& extra, const std::string& joiner) const;
  bool IsMemberUser(const std::string& userId) const;

  std::string name_;
  std::string appVersion_;
  platform::WireRoomOptions options_;
  RoomPassword password_;
  RoomOutbox& outbox_;
  std::vector<RoomMember> members_;
  int32_t nextActor_ = 1;
  int32_t masterActor_ = 0;
  std::vector<CachedEvent> cache_;
  size_t cachedBytes_ = 0;
  size_t roomPropertyBytes_ = 0;
  std::vector<NetworkObject> objects_;
  platform::SenderBudget instantiations_{RoomLimits::kInstantiationsPerSecond, RoomLimits::kInstantiationBurst};
  bool listingChanged_ = true;
  std::vector<SessionId> recipients_;  // scratch for sends
  // States waiting to be relayed: the StateRelayed messages back to back, and per message its
  // sender and where it ends.
  struct WaitingState {
    SessionId from;
    size_t end;
  };
  std::vector<uint8_t> waitingBytes_;
  std::vector<WaitingState> waiting_;
  size_t waitingSenders_ = 0;
  // Bursts in a row that came whole, up to the count that makes the next one worth waiting
  // for; a new room's members may well send in step.
  static constexpr int kWholeBurstsToWaitFor = 2;
  int wholeBursts_ = kWholeBurstsToWaitFor;
};

}  // namespace peers
