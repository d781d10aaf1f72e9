// The room half of the client: lobby, creating, joining and leaving rooms, players, the
// master client and properties, with the handlers of the matching server messages.
#include <algorithm>

#include "platform/log/Log.h"
#include "platform/realtime/RealtimeClient.h"

namespace platform {
namespace {

// The limit counts bytes, not characters, so a name with accented or non-Latin letters reaches it
// sooner. The what text names the calling operation in the log.
bool ValidName(const std::string& name, const char* what) {
  if (name.empty() || name.size() > WireLimits::kMaxNameBytes) {
    Log::Error("Realtime: {} needs a room name of 1 to {} bytes", what, WireLimits::kMaxNameBytes);
    return false;
  }
  return true;
}

}  // namespace

// --- lobby ---

bool RealtimeClient::JoinLobby() {
  // Offline mode has no lobby, and online the request is valid only from the master connection. A
  // second call while already InLobby is therefore refused too.
  if (offline_ || state_ != ClientState::ConnectedToMaster) {
    Log::Warning("Realtime: JoinLobby ignored while {}{}", ClientStateName(state_), offline_ ? " (offline)" : "");
    return false;
  }
  return Send(WireJoinLobby{});
}

bool RealtimeClient::LeaveLobby() {
  if (offline_ || state_ != ClientState::InLobby) return false;
  return Send(WireLeaveLobby{});
}

// The state changes here, on the server's answer, and not in JoinLobby. It is set before Notify so
// that a callback asking for the state already finds InLobby.
void RealtimeClient::OnLobbyJoined(const WireLobbyJoined&) {
  state_ = ClientState::InLobby;
  Log::Info("Realtime: joined the lobby");
  Notify("OnJoinedLobby", [](RealtimeCallbacks& r) { r.OnJoinedLobby(); });
}

void RealtimeClient::OnLobbyLeft(const WireLobbyLeft&) {
  state_ = ClientState::ConnectedToMaster;
  // The listings describe the lobby just left, so they go before the callback runs and nobody
  // reads an outdated list.
  roomList_.clear();
  Notify("OnLeftLobby", [](RealtimeCallbacks& r) { r.OnLeftLobby(); });
}

void RealtimeClient::OnRoomList(const WireRoomList& m) {
  // A list that arrives after the client has left the lobby or begun a join is dropped, otherwise
  // it would refill roomList_ with rooms nobody is browsing.
  if (state_ != ClientState::InLobby) return;
  // Each message replaces the whole list rather than being merged into it, so a room missing from
  // the message disappears here as well.
  roomList_.clear();
  roomList_.reserve(m.rooms.size());
  for (const WireRoomListing& listing : m.rooms) {
    roomList_.push_back(RoomInfo{listing.name, listing.playerCount, listing.maxPlayers, listing.open,
                                 listing.visible, listing.hasPassword, listing.properties});
  }
  Notify("OnRoomListUpdate", [this](RealtimeCallbacks& r) { r.OnRoomListUpdate(roomList_); });
}

// Needs a connection but not a particular state, unlike the lobby calls. An empty id list is
// refused before anything is sent.
bool RealtimeClient::FindFriends(const std::vector<std::string>& userIds) {
  if (offline_ || !IsConnected() || userIds.empty()) {
    Log::Warning("Realtime: FindFriends ignored while {}{}", ClientStateName(state_), offline_ ? " (offline)" : "");
    return false;
  }
  return Send(WireFindFriends{userIds});
}

void RealtimeClient::OnFriendList(const WireFriendList& m) {
  std::vector<FriendInfo> friends;
  friends.reserve(m.friends.size());
  for (const WireFriendInfo& entry : m.friends) friends.push_back(FriendInfo{entry.userId, entry.online, entry.room});
  // The converted list lives only in the callback's closure; the client keeps no copy, so a game
  // that needs it later must store it.
  Notify("OnFriendListUpdate", [friends = std::move(friends)](RealtimeCallbacks& r) { r.OnFriendListUpdate(friends); });
}

// --- creating, joining, leaving ---

bool RealtimeClient::CanStartRoomOperation(const char* what) const {
  if (state_ == ClientState::ConnectedToMaster || state_ == ClientState::InLobby) return true;
  if (offline_ && state_ == ClientState::InRoom) return true;  // offline rooms are swapped at once
  Log::Warning("Realtime: {} ignored while {}", what, ClientStateName(state_));
  return false;
}

// Moves to JoiningRoom and records where to return on failure. Offline, the current room is torn
// down first, and the fallback becomes ConnectedToMaster because returning to InRoom would leave a
// state without a room behind it.
void RealtimeClient::EnterRoomState(ClientState previous) {
  if (offline_ && InRoom()) {
    ClearRoom();
    offlineService_.Reset();
    previous = ClientState::ConnectedToMaster;
  }
  stateBeforeJoin_ = previous;
  state_ = ClientState::JoiningRoom;
}

// Checks first, then builds the request, then changes state. Refusals in the first line leave the
// client untouched, so an offline room survives a call with a bad name. True means only that the
// request was sent; the outcome arrives through OnRoomJoined or OnOperationFailed.
bool RealtimeClient::CreateRoom(const std::string& name, const RoomOptions& options,
                                const std::vector<std::string>& expectedUsers) {
  if (!ValidName(name, "CreateRoom") || !CanStartRoomOperation("CreateRoom")) return false;
  WireCreateRoom request;
  request.name = name;
  request.options.visible = options.isVisible;
  request.options.open = options.isOpen;
  request.options.maxPlayers = options.maxPlayers;
  request.options.customProperties = options.customRoomProperties;
  request.options.lobbyKeys = options.customRoomPropertiesForLobby;
  request.options.publishUserId = options.publishUserId;
  request.options.expectedUsers = expectedUsers;
  request.options.masterKeys = options.masterOnlyProperties;
  request.password = options.password;
  request.playerProperties = LocalJoinProperties();
  Log::Info("Realtime: creating room '{}'", name);  // never the password
  // The state must be JoiningRoom before Send, since OnOperationFailed restores the earlier state
  // only when it finds JoiningRoom.
  EnterRoomState(state_);
  if (!Send(request)) {
    // Nothing went out, so no reply will undo the change. A client that called from InLobby is put
    // back InLobby here.
    state_ = stateBeforeJoin_;
    return false;
  }
  return true;
}

bool RealtimeClient::JoinRoom(const std::string& name, const std::vector<std::string>& expectedUsers,
                              const std::string& password) {
  if (!ValidName(name, "JoinRoom") || !CanStartRoomOperation("JoinRoom")) return false;
  // The local properties are gathered before EnterRoomState, as in CreateRoom, so the request is
  // complete before an offline room is cleared.
  WireJoinRoom request{name, expectedUsers, password, LocalJoinProperties()};
  Log::Info("Realtime: joining room '{}'", name);
  EnterRoomState(state_);
  if (!Send(request)) {
    state_ = stateBeforeJoin_;
    return false;
  }
  return true;
}

bool RealtimeClient::LeaveRoom() {
  if (!InRoom()) {
    Log::Warning("Realtime: LeaveRoom ignored while {}", ClientStateName(state_));
    return false;
  }
  // Only the state changes now. The room object, its players and objects stay until OnRoomLeft
  // calls ClearRoom, but calls that require InRoom are refused from here on.
  state_ = ClientState::LeavingRoom;
  return Send(WireLeaveRoom{});
}

// Works on a copy, so the nickname entry never ends up in the player's own custom properties.
// Receivers take it out again in ApplyPlayerChanges. An empty nickname is left out of the table.
RealtimeTable RealtimeClient::LocalJoinProperties() const {
  RealtimeTable properties = localPlayer_->properties_;
  if (!localPlayer_->nickName_.empty()) {
    properties.Set(RealtimeValue(RealtimePlayer::kNickNameKey), RealtimeValue(localPlayer_->nickName_));
  }
  return properties;
}

void RealtimeClient::OnRoomJoined(const WireRoomJoined& m) {
  // The room and players keep this only as a weak pointer, so the client owning the room forms no
  // ownership cycle. shared_from_this requires the client itself to be held by a shared_ptr.
  auto self = shared_from_this();
  room_ = std::make_shared<RealtimeRoom>(self);
  room_->name_ = m.name;
  room_->maxPlayers_ = m.maxPlayers;
  room_->isOpen_ = m.open;
  room_->isVisible_ = m.visible;
  room_->hasPassword_ = m.hasPassword;
  room_->publishUserId_ = m.publishUserId;
  room_->properties_ = m.properties;
  room_->lobbyKeys_ = m.lobbyKeys;
  room_->expectedUsers_ = m.expectedUsers;
  room_->masterKeys_ = m.masterKeys;
  room_->masterActor_ = m.masterActor;
  localPlayer_->actorNumber_ = m.selfActor;
  // The local player takes its slot before the loop. If the server's list also names selfActor,
  // the loop then updates localPlayer_ instead of creating a second object with isLocal false.
  room_->players_[m.selfActor] = localPlayer_;
  for (const WirePlayerInfo& info : m.players) {
    // Real actors are numbered from 1; 0 stands for a player outside a room.
    if (info.actor <= 0) continue;
    PlayerPtr& player = room_->players_[info.actor];
    if (!player) player = std::make_shared<RealtimePlayer>(self, info.actor, false);
    ApplyPlayerInfo(*player, info);
  }
  // Set once the room is completely filled, and before the callbacks, so code that sees InRoom can
  // rely on room_ and its players.
  state_ = ClientState::InRoom;
  nextViewNumber_ = 1;
  lastStreamMs_ = NowMs();
  Log::Info("Realtime: in room '{}' as actor {} ({} players, master {})", m.name, m.selfActor,
            room_->players_.size(), m.masterActor);
  // A quiet join does all the bookkeeping above but skips both callbacks.
  if (quietJoin_) return;
  // The creator gets both callbacks, OnCreatedRoom first and then OnJoinedRoom.
  if (m.created) Notify("OnCreatedRoom", [](RealtimeCallbacks& r) { r.OnCreatedRoom(); });
  Notify("OnJoinedRoom", [](RealtimeCallbacks& r) { r.OnJoinedRoom(); });
}

void RealtimeClient::OnOperationFailed(const WireOperationFailed& m) {
  int code = m.code;
  std::string message = m.message;
  Log::Warning("Realtime: {} failed: {} ({})", WireMessageTypeName(m.operation), message, code);
  switch (m.operation) {
    case WireMessageType::CreateRoom:
    case WireMessageType::JoinRoom: {
      // Guarded, because a late failure must not overwrite a state the client has since moved on
      // to.
      if (state_ == ClientState::JoiningRoom) state_ = stateBeforeJoin_;
      bool create = m.operation == WireMessageType::CreateRoom;
      Notify(create ? "OnCreateRoomFailed" : "OnJoinRoomFailed", [create, code, message](RealtimeCallbacks& r) {
        if (create) {
          r.OnCreateRoomFailed(code, message);
        } else {
          r.OnJoinRoomFailed(code, message);
        }
      });
      break;
    }
    case WireMessageType::SetRoomProperties:
    case WireMessageType::SetPlayerProperties:
      // A room write and a player write share one callback, which gets the code and message but
      // not which of the two failed.
      Notify("OnPropertiesUpdateFailed",
             [code, message](RealtimeCallbacks& r) { r.OnPropertiesUpdateFailed(code, message); });
      break;
    default:
      break;
  }
}

void RealtimeClient::OnRoomLeft(const WireRoomLeft&) {
  // Clearing precedes the state change and the callback, so a handler of OnLeftRoom finds no room
  // and a local player with actor 0.
  ClearRoom();
  state_ = ClientState::ConnectedToMaster;
  Log::Info("Realtime: left the room");
  Notify("OnLeftRoom", [](RealtimeCallbacks& r) { r.OnLeftRoom(); });
  // JoinLobby accepts only ConnectedToMaster, so it has to follow the assignment above. If a
  // callback has already begun another join, it refuses and that join goes on.
  if (autoJoinLobby_ && !offline_) JoinLobby();
}

// Leaves state_ alone; callers set it themselves. The local player object survives with its
// nickname and properties, ready for the next join.
void RealtimeClient::ClearRoom() {
  for (auto& [id, instantiation] : instantiations_) {
    // The root may already be gone, in which case Get gives null and only the record is dropped.
    if (GameObject* root = instantiation.root.Get()) Object::Destroy(root);
  }
  instantiations_.clear();
  // Views of spawned objects are forgotten together with null entries, while scene views stay
  // registered because they do not belong to one room's instantiations.
  std::erase_if(views_, [](const auto& entry) { return !entry.second || !entry.second->IsSceneView(); });
  room_.reset();
  localPlayer_->actorNumber_ = 0;
}

// --- players ---

void RealtimeClient::ApplyPlayerInfo(RealtimePlayer& player, const WirePlayerInfo& info) {
  if (!info.userId.empty()) player.userId_ = info.userId;
  player.properties_.Clear();
  ApplyPlayerChanges(player, info.properties);
}

// Applies a partial change and returns it without the nickname. For {255: "Ana", "hp": 5} the
// player is named Ana, "hp" is merged, and {"hp": 5} is returned for the callback.
RealtimeTable RealtimeClient::ApplyPlayerChanges(RealtimePlayer& player, const RealtimeTable& changes) {
  RealtimeTable custom = changes;
  RealtimeValue nickKey(RealtimePlayer::kNickNameKey);
  if (const RealtimeValue* nick = custom.Find(nickKey)) {
    // The pointer refers into custom, so the name must be read before Erase removes the entry.
    player.nickName_ = RealtimePlayer::CleanNickName(nick->StringOr(""));
    custom.Erase(nickKey);
  }
  player.properties_.Merge(custom);
  return custom;
}

void RealtimeClient::OnPlayerJoined(const WirePlayerJoined& m) {
  // The local player was placed in the room by OnRoomJoined, so a message about its own actor is
  // ignored and raises no callback.
  if (!room_ || m.player.actor <= 0 || m.player.actor == localPlayer_->actorNumber_) return;
  PlayerPtr& player = room_->players_[m.player.actor];
  if (!player) player = std::make_shared<RealtimePlayer>(shared_from_this(), m.player.actor, false);
  ApplyPlayerInfo(*player, m.player);
  // A copy of the pointer rather than the reference to the map slot, so the callback keeps its
  // player even if the entry is erased.
  PlayerPtr joined = player;
  Notify("OnPlayerEnteredRoom", [joined](RealtimeCallbacks& r) { r.OnPlayerEnteredRoom(joined); });
}

void RealtimeClient::OnPlayerLeft(const WirePlayerLeft& m) {
  if (!room_) return;
  auto it = room_->players_.find(m.actor);
  if (it == room_->players_.end() || it->second->IsLocal()) return;
  // Keeps the player alive past the erase for the callback, which runs after the player is out of
  // the list and its objects have been handled.
  PlayerPtr left = it->second;
  room_->players_.erase(it);
  DestroyObjectsOf(m.actor);
  Notify("OnPlayerLeftRoom", [left](RealtimeCallbacks& r) { r.OnPlayerLeftRoom(left); });
}

void RealtimeClient::OnMasterChanged(const WireMasterChanged& m) {
  if (!room_) return;
  room_->masterActor_ = m.actor;
  // Null when the new master is not in the player list, so callbacks must accept a null player.
  PlayerPtr master = FindPlayer(m.actor);
  Log::Info("Realtime: master client is now actor {}", m.actor);
  Notify("OnMasterClientSwitched", [master](RealtimeCallbacks& r) { r.OnMasterClientSwitched(master); });
}

std::vector<PlayerPtr> RealtimeClient::PlayerList() const { return room_ ? room_->Players() : std::vector<PlayerPtr>{}; }

std::vector<PlayerPtr> RealtimeClient::OtherPlayers() const {
  std::vector<PlayerPtr> others = PlayerList();
  std::erase_if(others, [](const PlayerPtr& p) { return p->IsLocal(); });
  return others;
}

PlayerPtr RealtimeClient::FindPlayer(int actorNumber) const { return room_ ? room_->FindPlayer(actorNumber) : nullptr; }

PlayerPtr RealtimeClient::MasterClient() const { return room_ ? room_->FindPlayer(room_->masterActor_) : nullptr; }

// Without the test for 0, a room with no known master would match a local player whose actor
// number is still 0.
bool RealtimeClient::IsMasterClient() const {
  return InRoom() && room_->masterActor_ != 0 && room_->masterActor_ == localPlayer_->actorNumber_;
}

bool RealtimeClient::SetMasterClient(const PlayerPtr& player) {
  if (!player || !RequireRoom("SetMasterClient")) return false;
  if (!IsMasterClient()) {
    Log::Warning("Realtime: only the master client can hand the master role on");
    return false;
  }
  return Send(WireSetMasterClient{player->ActorNumber()});
}

// --- properties ---

bool RealtimeClient::RequireRoom(const char* what) {
  // Runs before the test, so that an offline room it sets up already counts.
  EnsureOfflineRoom();
  if (InRoom()) return true;
  Log::Warning("Realtime: {} needs a room ({})", what, ClientStateName(state_));
  return false;
}

bool RealtimeClient::SetRoomProperties(const RealtimeTable& changes, const RealtimeTable& expected) {
  if (changes.Empty() || !RequireRoom("SetRoomProperties")) return false;
  // The server would refuse it: what decides the match is the master's to write.
  if (!IsMasterClient() && room_->TouchesMasterOnly(changes)) {
    Log::Info("Realtime: only the master client writes these room properties");
    return false;
  }
  // Reads see an unconditional write at once; a conditional one waits for the server.
  if (expected.Empty()) room_->properties_.Merge(changes);
  return Send(WireSetRoomProperties{changes, expected});
}

bool RealtimeClient::SetPlayerProperties(const PlayerPtr& player, const RealtimeTable& changes,
                                         const RealtimeTable& expected) {
  if (!player || changes.Empty()) return false;
  // Offline is excluded so that the call goes on to RequireRoom and its offline room. In this
  // branch expected is not consulted, as there is no shared state to compare with.
  if (player->IsLocal() && !InRoom() && !offline_) {
    // Sent with the next create or join.
    ApplyPlayerChanges(*player, changes);
    return true;
  }
  if (!RequireRoom("SetPlayerProperties")) return false;
  // A held player may have left since; its object still exists, but the room no longer lists its
  // actor.
  if (!room_->FindPlayer(player->ActorNumber())) {
    Log::Warning("Realtime: actor {} is not in the room", player->ActorNumber());
    return false;
  }
  if (expected.Empty()) ApplyPlayerChanges(*player, changes);
  return Send(WireSetPlayerProperties{player->ActorNumber(), changes, expected});
}

void RealtimeClient::OnRoomPropertiesChanged(const WireRoomPropertiesChanged& m) {
  if (!room_) return;
  RealtimeTable changes = m.changes;
  // The server checks the writer too; a change of the match's score, state or clocks is
  // taken only from the master that the server's order of messages made master.
  if (m.writerActor != room_->masterActor_ && room_->TouchesMasterOnly(changes)) {
    Log::Warning("Realtime: actor {} is not the master: its change of master-only properties is ignored",
                 m.writerActor);
    // Only the protected keys are dropped. With masterKeys_ {"score"}, a change {"score": 3,
    // "map": 1} from another actor still applies "map".
    changes = changes.WithoutStringKeys(room_->masterKeys_);
    if (changes.Empty()) return;
  }
  // The writer of an unconditional change merged it already; merging the same values again alters
  // nothing, but it still gets the callback.
  room_->properties_.Merge(changes);
  Notify("OnRoomPropertiesUpdate",
         [changes = std::move(changes)](RealtimeCallbacks& r) { r.OnRoomPropertiesUpdate(changes); });
}

void RealtimeClient::OnPlayerPropertiesChanged(const WirePlayerPropertiesChanged& m) {
  PlayerPtr player = FindPlayer(m.actor);
  if (!player) return;
  RealtimeTable changes = ApplyPlayerChanges(*player, m.changes);
  if (changes.Empty()) return;  // a nickname only
  Notify("OnPlayerPropertiesUpdate", [player = std::move(player), changes = std::move(changes)](RealtimeCallbacks& r) {
    r.OnPlayerPropertiesUpdate(player, changes);
  });
}

// --- room options ---

bool RealtimeClient::SendRoomOptions(const WireUpdateRoomOptions& update) {
  if (!RequireRoom("UpdateRoomOptions")) return false;
  if (update.fields & WireUpdateRoomOptions::Open) room_->isOpen_ = update.open;
  if (update.fields & WireUpdateRoomOptions::Visible) room_->isVisible_ = update.visible;
  if (update.fields & WireUpdateRoomOptions::MaxPlayers) room_->maxPlayers_ = update.maxPlayers;
  if (update.fields & WireUpdateRoomOptions::ExpectedUsers) room_->expectedUsers_ = update.expectedUsers;
  return Send(update);
}

bool RealtimeClient::SetRoomOpen(bool open) {
  WireUpdateRoomOptions update;
  update.fields = WireUpdateRoomOptions::Open;
  update.open = open;
  return SendRoomOptions(update);
}

bool RealtimeClient::SetRoomVisible(bool visible) {
  WireUpdateRoomOptions update;
  update.fields = WireUpdateRoomOptions::Visible;
  update.visible = visible;
  return SendRoomOptions(update);
}

bool RealtimeClient::SetRoomMaxPlayers(int maxPlayers) {
  WireUpdateRoomOptions update;
  update.fields = WireUpdateRoomOptions::MaxPlayers;
  // The wire field is one byte. Clamping turns 300 into 255 and -5 into 0, which means no limit; a
  // bare cast would turn 256 into 0.
  update.maxPlayers = static_cast<uint8_t>(std::clamp(maxPlayers, 0, 255));
  return SendRoomOptions(update);
}

bool RealtimeClient::SetExpectedUsers(std::vector<std::string> userIds) {
  WireUpdateRoomOptions update;
  update.fields = WireUpdateRoomOptions::ExpectedUsers;
  update.expectedUsers = std::move(userIds);
  return SendRoomOptions(update);
}

// Carries all four options, so each is overwritten without a mask. No callback is raised.
void RealtimeClient::OnRoomOptionsChanged(const WireRoomOptionsChanged& m) {
  if (!room_) return;
  room_->isOpen_ = m.open;
  room_->isVisible_ = m.visible;
  room_->maxPlayers_ = m.maxPlayers;
  room_->expectedUsers_ = m.expectedUsers;
}

}  // namespace platform
