/*
 * Turns the packets of many connections into lobby and room actions, with one handler per message
 * type picked from a table that also says in which session states it is allowed. A session moves
 * from greeting, by way of a token check where one is set, to connected, and from there in and out
 * of a room. States may wait in their room to be relayed together, so whatever could change a room
 * or send into it releases them first. The driver feeds in packets, asks now and then which bursts
 * have ended, and closes each step with a flush that relays the rest and sends stale lobby lists.
 */
#include "peers/realtime/RoomService.h"

#include <algorithm>
#include <chrono>

#include "platform/log/Log.h"

namespace peers {

using namespace platform;

namespace {

constexpr uint8_t kReliable = WireLimits::kReliableChannel;

// The cast matters: where char is signed, the bytes of a non-ASCII UTF-8 character are negative
// and would count as control characters.
bool IsValidName(const std::string& name) {
  return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20;
  });
}

}  // namespace

RoomService::Dispatcher RoomService::MakeDispatcher() {
  constexpr uint32_t kConnected = Connected_;
  constexpr uint32_t kAnyJoined = Connected_ | InRoom;
  using D = Dispatcher;
  using S = RoomService;
  // Creating or joining needs Connected_ alone, so a session must leave its room before it enters
  // another. No row accepts AwaitingToken: until the check is answered, whatever the client sends
  // is in the wrong state.
  return D{
      D::On<WireHello, &S::OnHello>(AwaitingHello),
      D::On<WirePing, &S::OnPing>(kAnyJoined),
      D::On<WireJoinLobby, &S::OnJoinLobby>(kConnected),
      D::On<WireLeaveLobby, &S::OnLeaveLobby>(kConnected),
      D::On<WireFindFriends, &S::OnFindFriends>(kAnyJoined),
      D::On<WireCreateRoom, &S::OnCreateRoom>(kConnected),
      D::On<WireJoinRoom, &S::OnJoinRoom>(kConnected),
      D::On<WireLeaveRoom, &S::OnLeaveRoom>(InRoom),
      D::On<WireSetRoomProperties, &S::OnSetRoomProperties>(InRoom),
      D::On<WireSetPlayerProperties, &S::OnSetPlayerProperties>(InRoom),
      D::On<WireUpdateRoomOptions, &S::OnUpdateRoomOptions>(InRoom),
      D::On<WireSetMasterClient, &S::OnSetMasterClient>(InRoom),
      D::On<WireCall, &S::OnCall>(InRoom),
      D::On<WireInstantiate, &S::OnInstantiate>(InRoom),
      D::On<WireDestroy, &S::OnDestroy>(InRoom),
      D::OnRaw<&S::OnState>(WireMessageType::State, InRoom),
  };
}

RoomService::RoomService(RoomOutbox& outbox, Clock clock)
    : outbox_(outbox), clock_(std::move(clock)), dispatcher_(MakeDispatcher()) {
  if (!clock_) {
    auto start = std::chrono::steady_clock::now();
    clock_ = [start] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    };
  }
  // The hook reads `current_`, so it relies on running inside Dispatch, while Received has that
  // pointer set.
  dispatcher_.SetWrongStateHook([](RoomService& self, WireMessageType type) { self.OnWrongState(type); });
}

RoomService::~RoomService() = default;

void RoomService::Connected(SessionId session) {
  Session fresh;
  fresh.id = session;
  sessions_[session] = std::move(fresh);
}

// The order counts: waiting states go out while the sender is still a member, and `waitingRooms_`
// is emptied before LeaveRoom may destroy a room it points to. The session is erased last because
// LeaveRoom still works on it.
void RoomService::Disconnected(SessionId session) {
  auto it = sessions_.find(session);
  if (it == sessions_.end()) return;
  ReleaseWaitingStates();
  LeaveRoom(it->second);
  sessions_.erase(it);
}

// The channel only decides reliability, so either carries any message.
void RoomService::Received(SessionId session, uint8_t, std::span<const uint8_t> bytes) {
  auto it = sessions_.find(session);
  if (it == sessions_.end()) return;
  // Anything but a state may send or change a room's members: the states that came before it
  // go first, so every member gets the room's messages in the order they came.
  if (bytes.empty() || bytes[0] != static_cast<uint8_t>(WireMessageType::State)) ReleaseWaitingStates();
  // Handlers and Reply find their session here, and only for the length of the dispatch. The
  // pointer stays good if sessions are added, since an unordered_map does not move its elements.
  current_ = &it->second;
  auto result = dispatcher_.Dispatch(*this, it->second.state, bytes.data(), bytes.size());
  current_ = nullptr;
  if (result != WireDispatchResult::Handled) NoteDrop(session, result, bytes);
}

void RoomService::NoteDrop(SessionId session, WireDispatchResult result, std::span<const uint8_t> bytes) {
  // Indexed by the numeric value of WireDispatchResult, so the order must follow that enum;
  // "handled" only fills its place, as Received does not report that result.
  static constexpr const char* kReasons[] = {"handled", "oversized", "empty", "unknown type", "wrong state",
                                             "malformed"};
  // For example, totals 1 to 20 are logged, 21 to 999 are silent, and then 1000, 2000 and so on
  // are logged.
  uint64_t total = dispatcher_.Drops().Total();
  // The first drops say what went wrong; a flood is logged only now and then.
  if (total <= 20 || total % 1000 == 0) {
    Log::Warning("roomserver: dropped a message from session {} ({}, {} bytes, type {}; {} dropped so far)",
                 session, kReasons[static_cast<int>(result)], bytes.size(), bytes.empty() ? -1 : int{bytes[0]}, total);
  }
}

void RoomService::OnWrongState(WireMessageType type) {
  // An operation sent too early or too late is answered so the client does not wait forever;
  // stray stream updates and pings are not.
  if (current_->state == AwaitingHello || current_->state == AwaitingToken || type == WireMessageType::State ||
      type == WireMessageType::Ping)
    return;
  Reply(type, WireError::NotAllowedInState);
}

void RoomService::ReleaseWaitingStates() {
  for (const WaitingRoom& waiting : waitingRooms_) waiting.room->ReleaseStates();
  waitingRooms_.clear();
}

// A room waits on only if its count has changed since the last call. One listed with 0 that now
// holds 3 states is kept with 3; if the next call finds 5 it is kept with 5, and if the one after
// still finds 5 the burst is over and they are relayed.
void RoomService::ReleaseEndedBursts() {
  size_t kept = 0;
  for (WaitingRoom& waiting : waitingRooms_) {
    const size_t states = waiting.room->WaitingStates();
    if (states == waiting.statesSeen || !waiting.room->BurstsComeWhole()) {
      waiting.room->ReleaseStates();
    } else {
      // Compacts the list in place: `kept` never passes the entry being visited, so no unvisited
      // entry is overwritten.
      waitingRooms_[kept++] = WaitingRoom{waiting.room, states};
    }
  }
  waitingRooms_.resize(kept);
}

// One member sending alone does not count, however many states it has waiting; the second sender
// is what marks a burst shared by the room.
bool RoomService::BurstUnderWay() const {
  return std::any_of(waitingRooms_.begin(), waitingRooms_.end(),
                     [](const WaitingRoom& waiting) {
                       return waiting.room->BurstsComeWhole() && waiting.room->WaitingSenders() >= 2;
                     });
}

void RoomService::Flush() {
  ReleaseWaitingStates();
  // Changes are gathered per app version first, so ten changed rooms of one version cost its lobby
  // a single list. A room that has closed is no longer in `rooms_`, which is why LeaveRoom marks
  // its version itself.
  for (const auto& room : rooms_) {
    if (room->TakeListingChanged()) MarkListsChanged(room->AppVersion());
  }
  for (const std::string& appVersion : changedLists_) {
    std::vector<SessionId> listeners;
    for (const auto& [id, session] : sessions_) {
      if (session.inLobby && session.appVersion == appVersion) listeners.push_back(id);
    }
    if (!listeners.empty()) SendRoomList(listeners, appVersion);
  }
  // Versions without listeners are cleared too: whoever enters that lobby later gets a full list
  // from OnJoinLobby.
  changedLists_.clear();
}

void RoomService::MarkListsChanged(const std::string& appVersion) {
  if (std::find(changedLists_.begin(), changedLists_.end(), appVersion) == changedLists_.end()) {
    changedLists_.push_back(appVersion);
  }
}

// The list is whole, not a difference, and is encoded once for all receivers. It is sent even when
// no visible room is left, so listeners learn that the last one has gone.
void RoomService::SendRoomList(const std::vector<SessionId>& sessions, const std::string& appVersion) {
  WireRoomList list;
  for (const auto& room : rooms_) {
    if (room->AppVersion() == appVersion && room->Visible()) list.rooms.push_back(room->Listing());
  }
  outbox_.Send(sessions, kReliable, EncodeWireMessage(list));
}

// The span covers the `session` parameter itself, so it is valid only until this call returns.
void RoomService::Send(SessionId session, const std::vector<uint8_t>& bytes) {
  outbox_.Send(std::span<const SessionId>(&session, 1), kReliable, bytes);
}

// Names the refused operation so the client can match the answer to its request. Usable only
// during a dispatch, as it answers `current_`.
void RoomService::Reply(WireMessageType operation, WireError error) {
  Send(current_->id, EncodeWireMessage(WireOperationFailed{operation, static_cast<int32_t>(error), WireErrorName(error)}));
}

// A name is unique only within an app version, so both must match. The pointer survives growth of
// `rooms_`, because the rooms are held by unique_ptr, but not the room's removal in LeaveRoom.
Room* RoomService::FindRoom(const std::string& appVersion, const std::string& name) {
  for (const auto& room : rooms_) {
    if (room->Name() == name && room->AppVersion() == appVersion) return room.get();
  }
  return nullptr;
}

const RoomMember& RoomService::CurrentMember() const {
  // InRoom sessions are always members of their room: the dispatch table guarantees it.
  return *current_->room->FindMember(current_->id);
}

void RoomService::OnHello(const WireHello& m) {
  if (m.protocolVersion != WireLimits::kProtocolVersion) {
    Send(current_->id, EncodeWireMessage(WireRefused{static_cast<int32_t>(WireError::ProtocolMismatch),
                                                     "protocol version mismatch"}));
    outbox_.Disconnect(current_->id);
    return;
  }
  current_->appVersion = m.appVersion;
  // An assigned id is the server's own; a chosen one is taken only with its owner's token.
  if (!IsValidName(m.userId)) {
    // An empty id or one with a control character also ends up here and is replaced, not refused.
    // Numbers count up from 1, giving "user-1", "user-2" and so on.
    current_->userId = "user-" + std::to_string(nextUserNumber_++);
    return Welcome(*current_);
  }
  current_->userId = m.userId;
  if (!tokenCheck_) return Welcome(*current_);
  // Set before the check starts, so that an answer given from within the call itself is accepted
  // by TokenChecked.
  current_->state = AwaitingToken;
  tokenCheck_(current_->id, m.userId, m.token);
}

// Takes the session as a parameter because TokenChecked also calls it, outside a dispatch, when
// `current_` is null.
void RoomService::Welcome(Session& session) {
  session.state = Connected_;
  Send(session.id, EncodeWireMessage(WireWelcome{WireLimits::kProtocolVersion, session.userId, NowMs()}));
}

// A late answer finds either no session or one in another state, and is dropped. After a refusal
// the state stays AwaitingToken, so no message of that session is handled while the disconnect is
// under way.
void RoomService::TokenChecked(SessionId id, bool valid) {
  auto it = sessions_.find(id);
  if (it == sessions_.end() || it->second.state != AwaitingToken) return;
  ReleaseWaitingStates();  // a welcome may take a stale seat of the same user
  Session& session = it->second;
  if (valid) return Welcome(session);
  Log::Warning("roomserver: user {} refused: the game server did not confirm its token", session.userId);
  Send(id, EncodeWireMessage(WireRefused{static_cast<int32_t>(WireError::InvalidAuthentication),
                                         "the user id's token is not valid"}));
  outbox_.Disconnect(id);
}

// The client's own time goes back unchanged beside the service clock, so the client can work out
// round trip and clock offset while the server remembers nothing.
void RoomService::OnPing(const WirePing& m) { Send(current_->id, EncodeWireMessage(WirePong{m.clientTimeMs, NowMs()})); }

void RoomService::OnJoinLobby(const WireJoinLobby&) {
  current_->inLobby = true;
  Send(current_->id, EncodeWireMessage(WireLobbyJoined{}));
  // Sent at once because Flush sends lists only for versions where something changed; in a quiet
  // lobby the newcomer would otherwise see nothing.
  SendRoomList({current_->id}, current_->appVersion);
}

void RoomService::OnLeaveLobby(const WireLeaveLobby&) {
  current_->inLobby = false;
  Send(current_->id, EncodeWireMessage(WireLobbyLeft{}));
}

// A user is online while one of its connections is welcomed; its room is told only within
// the asker's app version (a room of another version cannot be joined from here).
void RoomService::OnFindFriends(const WireFindFriends& m) {
  WireFriendList list;
  list.friends.reserve(m.userIds.size());
  // The reply has one entry per requested id, in the order asked, with repeated and unknown ids
  // included. The inner loop does not stop at the first match: a user may have several
  // connections, and a later one may be the one in a room.
  for (const std::string& userId : m.userIds) {
    WireFriendInfo info;
    info.userId = userId;
    for (const auto& [id, session] : sessions_) {
      if (session.userId != userId || (session.state != Connected_ && session.state != InRoom)) continue;
      info.online = true;
      if (session.room && session.room->AppVersion() == current_->appVersion) info.room = session.room->Name();
    }
    list.friends.push_back(std::move(info));
  }
  Send(current_->id, EncodeWireMessage(list));
}

void RoomService::OnCreateRoom(const WireCreateRoom& m) {
  if (!IsValidName(m.name)) return Reply(m.kType, WireError::InvalidRequest);
  if (FindRoom(current_->appVersion, m.name)) return Reply(m.kType, WireError::GameIdAlreadyExists);
  // All checks come before the room is added. Empty rooms are removed only when a member leaves,
  // so one added and then refused would stay for good.
  if (WireError error = Room::CanCreateWith(m.options.customProperties, m.playerProperties); error != WireError::Ok)
    return Reply(m.kType, error);
  rooms_.push_back(std::make_unique<Room>(current_->appVersion, m, outbox_));
  Log::Info("roomserver: room \"{}\" created by {}", m.name, current_->userId);
  EnterRoom(*current_, *rooms_.back(), m.playerProperties, {}, true);
}

void RoomService::OnJoinRoom(const WireJoinRoom& m) {
  Room* room = FindRoom(current_->appVersion, m.name);
  if (room == nullptr) return Reply(m.kType, WireError::GameDoesNotExist);
  WireError error = room->CanJoin(current_->userId, m.password, m.expectedUsers);
  // Refused before the old seat is touched, so a join with a wrong password cannot push out a
  // connection of the same user id. Other errors are held back, since freeing that seat may clear
  // them.
  if (error == WireError::WrongPassword) return Reply(m.kType, error);
  // A user joining again (a reconnect the server has not noticed yet) replaces its old seat,
  // and the old connection is told it has left: it sends nothing into the room any more.
  for (auto& [id, session] : sessions_) {
    if (id != current_->id && session.room == room && session.userId == current_->userId) {
      Log::Warning("roomserver: user {} joined \"{}\" again from another connection: the old one leaves",
                   current_->userId, m.name);
      LeaveRoom(session);
      Send(id, EncodeWireMessage(WireRoomLeft{}));
      room = FindRoom(current_->appVersion, m.name);  // gone when that seat was the last
      if (room == nullptr) return Reply(m.kType, WireError::GameDoesNotExist);
      // Asked again because the first answer still counted the old seat: a room of 4 that was full
      // with it now has 3 members.
      error = room->CanJoin(current_->userId, m.password, m.expectedUsers);
      break;
    }
  }
  if (error == WireError::Ok) error = room->CanTakePlayerProperties(m.playerProperties);
  if (error != WireError::Ok) return Reply(m.kType, error);
  EnterRoom(*current_, *room, m.playerProperties, m.expectedUsers, false);
}

void RoomService::EnterRoom(Session& session, Room& room, const WireTable& properties,
                            const std::vector<std::string>& expectedUsers, bool created) {
  // Entering a room ends the lobby membership without a message of its own; after leaving the room
  // a client must join the lobby again to get lists.
  session.inLobby = false;
  session.state = InRoom;
  session.room = &room;
  room.Join(session.id, session.userId, properties, expectedUsers, created, NowMs());
}

void RoomService::OnLeaveRoom(const WireLeaveRoom&) {
  LeaveRoom(*current_);
  Send(current_->id, EncodeWireMessage(WireRoomLeft{}));
}

// May destroy the room, so callers must not use their pointer afterwards, and no entry of
// `waitingRooms_` may still name it. Received and Disconnected see to that by releasing the
// waiting states beforehand. A session without a room is left as it is.
void RoomService::LeaveRoom(Session& session) {
  Room* room = session.room;
  if (room == nullptr) return;
  session.room = nullptr;
  session.state = Connected_;
  room->Leave(session.id);
  if (room->Empty()) {
    Log::Info("roomserver: room \"{}\" closed", room->Name());
    // Has to come before the erase, which frees the room and the version string read from it.
    MarkListsChanged(room->AppVersion());
    std::erase_if(rooms_, [&](const std::unique_ptr<Room>& r) { return r.get() == room; });
  }
}

void RoomService::OnSetRoomProperties(const WireSetRoomProperties& m) {
  // Only a failure is answered here; a success gets no reply from the service. The other handlers
  // that pass a member's request on to its room and get an error code back work the same way.
  WireError error = current_->room->SetRoomProperties(CurrentMember(), m);
  if (error != WireError::Ok) Reply(m.kType, error);
}

void RoomService::OnSetPlayerProperties(const WireSetPlayerProperties& m) {
  WireError error = current_->room->SetPlayerProperties(CurrentMember(), m);
  if (error != WireError::Ok) Reply(m.kType, error);
}

void RoomService::OnUpdateRoomOptions(const WireUpdateRoomOptions& m) {
  WireError error = current_->room->UpdateOptions(CurrentMember(), m);
  if (error != WireError::Ok) Reply(m.kType, error);
}

void RoomService::OnSetMasterClient(const WireSetMasterClient& m) {
  WireError error = current_->room->SetMasterClient(CurrentMember(), m);
  if (error != WireError::Ok) Reply(m.kType, error);
}

void RoomService::OnCall(const WireCall& m) {
  WireError error = current_->room->Call(CurrentMember(), m, NowMs());
  if (error != WireError::Ok) Reply(m.kType, error);
}

void RoomService::OnInstantiate(const WireInstantiate& m) {
  WireError error = current_->room->Instantiate(CurrentMember(), m, NowMs());
  if (error != WireError::Ok) Reply(m.kType, error);
}

// Destroy gives no error back, so the sender gets no failure reply from here.
void RoomService::OnDestroy(const WireDestroy& m) { current_->room->Destroy(CurrentMember(), m); }

// The hot path: validated in place and relayed without building the payload.
bool RoomService::OnState(WireReader& reader) {
  if (reader.Remaining() > WireLimits::kMaxStateMessageBytes) return false;
  // Position and size are taken before the reads below move the reader on; those reads only check
  // the layout, and the same bytes are then relayed as they came.
  const uint8_t* body = reader.Current();
  size_t size = reader.Remaining();
  reader.ReadI32();  // view id
  reader.ReadU32();  // sequence
  reader.ReadI64();  // send time
  reader.SkipObjectArray();
  if (!reader.Finished()) return false;
  Room& room = *current_->room;
  // Compared with the value after the relay to keep the list exact: from no to yes adds the room,
  // from yes to no removes it, and no change leaves its entry and count alone, so a room is never
  // listed twice.
  const bool waited = room.HasWaitingStates();
  room.RelayState(CurrentMember(), std::span<const uint8_t>(body, size));
  // A room is listed exactly while it holds states: its burst may complete and release them.
  if (room.HasWaitingStates() && !waited) {
    waitingRooms_.push_back(WaitingRoom{&room, 0});
  } else if (!room.HasWaitingStates() && waited) {
    std::erase_if(waitingRooms_, [&](const WaitingRoom& waiting) { return waiting.room == &room; });
  }
  return true;
}

// A session still waiting for its token check already carries its user id and is found too. The
// ids are returned as a copy, so the caller can disconnect them without disturbing a walk over
// `sessions_`.
std::vector<SessionId> RoomService::SessionsOf(const std::string& userId) const {
  std::vector<SessionId> found;
  for (const auto& [id, session] : sessions_) {
    if (session.state != AwaitingHello && session.userId == userId) found.push_back(id);
  }
  return found;
}

}  // namespace peers
