#pragma once
// The room server's logic without its transport: connections (sessions), the lobby of each
// app version, the rooms, and the dispatch of every incoming message from one table. The
// ENet peer feeds it connection events and packets; tests and the fuzzer feed it bytes.
// Replies go to the outbox. Not thread-safe: one thread drives it.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "peers/realtime/Room.h"
#include "peers/realtime/RoomOutbox.h"
#include "platform/realtime/wire/Wire.h"

namespace peers {

class RoomService {
 public:
  using Clock = std::function<int64_t()>;  // service milliseconds

  // Without a clock: milliseconds of the steady clock since construction.
  explicit RoomService(RoomOutbox& outbox, Clock clock = {});
  ~RoomService();
  RoomService(const RoomService&) = delete;
  RoomService& operator=(const RoomService&) = delete;

  // Confirms a user id's token: started at a Hello that names a user id, answered later
  // through TokenChecked on the thread that drives the service. Without one every user id is
  // taken as it comes (tests, a server run alone).
  using TokenCheck = std::function<void(SessionId session, const std::string& userId, const std::string& token)>;
  void SetTokenCheck(TokenCheck check) { tokenCheck_ = std::move(check); }
  // The answer to a check; a session that has gone meanwhile is ignored.
  void TokenChecked(SessionId session, bool valid);

  void Connected(SessionId session);
  // Leaves the room and the lobby; unknown sessions are ignored.
  void Disconnected(SessionId session);
  // One packet as it arrived. Bad ones are dropped and counted, never fatal.
  void Received(SessionId session, uint8_t channel, std::span<const uint8_t> bytes);
  // Relays the states that still wait (see Room::RelayState) and sends the room lists that
  // changed since the last call: once per server step, after what has arrived is handled.
  void Flush();
  // After each drain of what has arrived: relays the states of the rooms whose burst is over
  // (they got none since the last call) or not worth waiting for (the last one did not come
  // whole, see Room::BurstsComeWhole), so that only a room still taking its burst waits on.
  void ReleaseEndedBursts();
  // A tick's burst is coming in: some room whose bursts come whole waits with states of at
  // least two of its members.
  bool BurstUnderWay() const;

  const platform::WireDropCounts& Drops() const { return dispatcher_.Drops(); }
  size_t SessionCount() const { return sessions_.size(); }
  size_t RoomCount() const { return rooms_.size(); }
  // The connections welcomed under that user id.
  std::vector<SessionId> SessionsOf(const std::string& userId) const;
  int64_t NowMs() const { return clock_(); }

 private:
  enum State : uint32_t { AwaitingHello = 1, Connected_ = 2, InRoom = 4, AwaitingToken = 8 };
  struct Session {
    SessionId id = 0;
    State state = AwaitingHello;
    std::string userId;
    std::string appVersion;
    bool inLobby = false;
    Room* room = nullptr;
  };

  // Handlers of the dispatch table; `current_` is the session of the message.
  void OnHello(const platform::WireHello& m);
  void OnPing(const platform::WirePing& m);
  void OnJoinLobby(const platform::WireJoinLobby& m);
  void OnLeaveLobby(const platform::WireLeaveLobby& m);
  void OnFindFriends(const platform::WireFindFriends& m);
  void OnCreateRoom(const platform::WireCreateRoom& m);
  void OnJoinRoom(const platform::WireJoinRoom& m);
  void OnLeaveRoom(const platform::WireLeaveRoom& m);
  void OnSetRoomProperties(const platform::WireSetRoomProperties& m);
  void OnSetPlayerProperties(const platform::WireSetPlayerProperties& m);
  void OnUpdateRoomOptions(const platform::WireUpdateRoomOptions& m);
  void OnSetMasterClient(const platform::WireSetMasterClient& m);
  void OnCall(const platform::WireCall& m);
  void OnInstantiate(const platform::WireInstantiate& m);
  void OnDestroy(const platform::WireDestroy& m);
  bool OnState(platform::WireReader& reader);
  void OnWrongState(platform::WireMessageType type);
  void Welcome(Session& session);

  using Dispatcher = platform::WireDispatcher<RoomService>;
  static Dispatcher MakeDispatcher();

  Room* FindRoom(const std::string& appVersion, const std::string& name);
  const RoomMember& CurrentMember() const;
  void EnterRoom(Session& session, Room& room, const platform::WireTable& properties,
                 const std::vector<std::string>& expectedUsers, bool created);
  void LeaveRoom(Session& session);
  void Reply(platform::WireMessageType operation, platform::WireError error);
  void Send(SessionId session, const std::vector<uint8_t>& bytes);
  void SendRoomList(const std::vector<SessionId>& sessions, const std::string& appVersion);
  void MarkListsChanged(const std::string& appVersion);
  void NoteDrop(SessionId session, platform::WireDispatchResult result, std::span<const uint8_t> bytes);
  void ReleaseWaitingStates();

  RoomOutbox& outbox_;
  Clock clock_;
  Dispatcher dispatcher_;
  std::unordered_map<SessionId, Session> sessions_;
  std::vector<std::unique_ptr<Room>> rooms_;  // in creation order: the lobby lists them so
  // The rooms with states waiting to be relayed, each with how many it held at the last
  // ReleaseEndedBursts (0 for one that began to wait since).
  struct WaitingRoom {
    Room* room;
    size_t statesSeen;
  };
  std::vector<WaitingRoom> waitingRooms_;
  std::vector<std::string> changedLists_;     // app versions whose lobby list is stale
  Session* current_ = nullptr;
  uint32_t nextUserNumber_ = 1;
  TokenCheck tokenCheck_;
};

}  // namespace peers
