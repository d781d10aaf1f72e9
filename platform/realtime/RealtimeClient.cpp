// The connection half of the client: lifecycle, the service step, the dispatch table,
// connecting and disconnecting, offline mode and the clock.
#include "platform/realtime/RealtimeClient.h"

#include <chrono>
#include <exception>

#include "platform/log/Log.h"

namespace platform {
namespace {

// Receiver states as dispatcher bits.
uint32_t Bit(ClientState state) { return 1u << static_cast<uint32_t>(state); }

// Connecting and Disconnecting are in none of the masks except the two entries for Connecting, so
// a message that arrives after PerformDisconnect is dropped as wrong-state instead of reaching a
// handler.
const uint32_t kConnected = Bit(ClientState::ConnectedToMaster) | Bit(ClientState::InLobby) |
                            Bit(ClientState::JoiningRoom) | Bit(ClientState::InRoom) |
                            Bit(ClientState::LeavingRoom);
// JoiningRoom is left out on purpose of use: a lobby answer that arrives while a join is under way
// is dropped and cannot disturb it.
const uint32_t kOutsideRoom = Bit(ClientState::ConnectedToMaster) | Bit(ClientState::InLobby);
// LeavingRoom still counts as the room, so what the server relayed before its leave answer is
// handled as usual.
const uint32_t kRoom = Bit(ClientState::InRoom) | Bit(ClientState::LeavingRoom);

using Table = WireDispatcher<RealtimeClient>;

Table MakeTable() {
  // Each entry ties a message type to its handler and to the states in which it is accepted.
  // HandleMessage passes the bit of the current state, and a message whose mask lacks that bit
  // never reaches its handler.
  return Table{
      Table::On<WireWelcome, &RealtimeClient::OnWelcome>(Bit(ClientState::Connecting)),
      Table::On<WireRefused, &RealtimeClient::OnRefused>(Bit(ClientState::Connecting)),
      Table::On<WirePong, &RealtimeClient::OnPong>(kConnected),
      Table::On<WireLobbyJoined, &RealtimeClient::OnLobbyJoined>(kOutsideRoom),
      Table::On<WireLobbyLeft, &RealtimeClient::OnLobbyLeft>(kOutsideRoom),
      // A last list may cross our join request.
      Table::On<WireRoomList, &RealtimeClient::OnRoomList>(kConnected),
      Table::On<WireFriendList, &RealtimeClient::OnFriendList>(kConnected),
      Table::On<WireOperationFailed, &RealtimeClient::OnOperationFailed>(kConnected),
      Table::On<WireRoomJoined, &RealtimeClient::OnRoomJoined>(Bit(ClientState::JoiningRoom)),
      Table::On<WireRoomLeft, &RealtimeClient::OnRoomLeft>(kRoom),
      Table::On<WirePlayerJoined, &RealtimeClient::OnPlayerJoined>(kRoom),
      Table::On<WirePlayerLeft, &RealtimeClient::OnPlayerLeft>(kRoom),
      Table::On<WireMasterChanged, &RealtimeClient::OnMasterChanged>(kRoom),
      Table::On<WireRoomPropertiesChanged, &RealtimeClient::OnRoomPropertiesChanged>(kRoom),
      Table::On<WirePlayerPropertiesChanged, &RealtimeClient::OnPlayerPropertiesChanged>(kRoom),
      Table::On<WireRoomOptionsChanged, &RealtimeClient::OnRoomOptionsChanged>(kRoom),
      Table::On<WireCallRelayed, &RealtimeClient::OnCallRelayed>(kRoom),
      Table::On<WireInstantiateRelayed, &RealtimeClient::OnInstantiateRelayed>(kRoom),
      Table::On<WireDestroyRelayed, &RealtimeClient::OnDestroyRelayed>(kRoom),
  };
}

// State updates arrive on their own channel with their own, smaller size limit.
Table MakeStreamTable() {
  // WireStateRelayed is listed in this table only, so the reliable table has no handler for it.
  return Table{{Table::On<WireStateRelayed, &RealtimeClient::OnStateRelayed>(kRoom)},
               WireLimits::kMaxStateMessageBytes};
}

}  // namespace

std::shared_ptr<RealtimeClient> RealtimeClient::Create() {
  // Two steps are needed: the local player is given the client's shared pointer, which does not
  // exist until make_shared has returned. The constructor is public for make_shared, but the
  // private Key keeps construction inside the class.
  auto client = std::make_shared<RealtimeClient>(Key{});
  client->localPlayer_ = std::make_shared<RealtimePlayer>(client, 0, true);
  return client;
}

RealtimeClient::RealtimeClient(Key) : reliableTable_(MakeTable()), streamTable_(MakeStreamTable()) {
  // NowMs() counts from this moment, so its values start near zero. The steady clock does not jump
  // when the system time is changed, which the ping, stream and disconnect intervals rely on.
  epochMs_ = std::chrono::duration_cast<std::chrono::milliseconds>(
                 std::chrono::steady_clock::now().time_since_epoch())
                 .count();
}

RealtimeClient::~RealtimeClient() {
  link_.Close();
}

int64_t RealtimeClient::NowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
             .count() -
         epochMs_;
}

// --- sending and delivery ---

bool RealtimeClient::SendBytes(const std::vector<uint8_t>& bytes, uint8_t channel) {
  // Offline, the replies are handled before this returns, so the state may already have changed
  // when the caller's Send comes back. The channel plays no part here: replies go through the
  // reliable table.
  if (offline_) {
    for (const auto& reply : offlineService_.Handle(bytes, NowMs())) HandleMessage(reply);
    return true;
  }
  // Only the reliable channel asks for reliable delivery. The first byte of an encoded message is
  // its type, which the warning reads, so bytes must not be empty.
  if (!link_.Send(channel, bytes, channel == WireLimits::kReliableChannel)) {
    Log::Warning("Realtime: not connected, {} not sent", WireMessageTypeName(static_cast<WireMessageType>(bytes[0])));
    return false;
  }
  return true;
}

void RealtimeClient::FlushNotifications() {
  // Callbacks may queue more (an offline join from OnConnectedToMaster): run until empty.
  while (!pending_.empty()) {
    // The batch is moved out so that the loop stays valid if pending_ grows meanwhile. The clear()
    // is needed because the content of a moved-from vector is unspecified.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& [what, call] : batch) receivers_.Deliver(what, call);
  }
}

void RealtimeClient::HandleMessage(std::span<const uint8_t> bytes, uint8_t channel) {
  Table& table = channel == WireLimits::kStreamChannel ? streamTable_ : reliableTable_;
  // Wrong-state results are counted by the table but not logged, since they come up in normal
  // play.
  auto result = table.Dispatch(*this, Bit(state_), bytes.data(), bytes.size());
  if (result != WireDispatchResult::Handled && result != WireDispatchResult::WrongState) {
    Log::Warning("Realtime: dropped a malformed or oversized message ({} bytes)", bytes.size());
  }
}

uint64_t RealtimeClient::DroppedMessages() const {
  WireDropCounts drops = DropCounts();
  return drops.oversized + drops.empty + drops.unknownType + drops.malformed;
}

WireDropCounts RealtimeClient::DropCounts() const {
  const WireDropCounts& a = reliableTable_.Drops();
  const WireDropCounts& b = streamTable_.Drops();
  return WireDropCounts{a.oversized + b.oversized, a.empty + b.empty, a.unknownType + b.unknownType,
                        a.wrongState + b.wrongState, a.malformed + b.malformed};
}

// --- the service step ---

void RealtimeClient::Service() {
  // The exchange reads and clears the flag in one step, so a request from another thread is taken
  // now or left for the next call, never lost. Running before inService_ is set means that the
  // callback from ending offline mode is queued, then delivered by the flush just below.
  if (disconnectRequested_.exchange(false)) PerformDisconnect();
  inService_ = true;
  try {
    FlushNotifications();
    if (queueRunning_) {
      // Held messages go before link_.Service() brings newer ones, which keeps the order of
      // arrival. The flag is tested again each round because a handler may stop the queue. Each
      // message is moved out and popped before it is handled, since a callback may end the
      // connection and clear held_.
      while (!held_.empty() && queueRunning_) {
        auto [channel, bytes] = std::move(held_.front());
        held_.pop_front();
        HandleMessage(bytes, channel);
      }
    }
    link_.Service([this](const EnetLink::Event& event) { OnLinkEvent(event); });
    int64_t now = NowMs();
    // The grace period ends a disconnect that the link has not confirmed. Started at 5000 ms, it
    // is finished here by the first step at 6001 ms or later.
    if (state_ == ClientState::Disconnecting && now - disconnectStartedMs_ > kDisconnectGraceMs) {
      link_.Close();
      FinishDisconnect(DisconnectCause::ClientRequest, false);
    }
    if (!offline_ && IsConnected() && now - lastPingMs_ >= kPingIntervalMs) SendPing();
    // The interval is in whole milliseconds: a rate of 20 gives 50, a rate of 30 gives 33.
    // SetSendRate keeps the rate at 1 or more, so the division is valid. Storing now, not the due
    // time, means a long frame is followed by one update and not by a burst.
    if (!offline_ && InRoom() && now - lastStreamMs_ >= 1000 / sendRate_) {
      lastStreamMs_ = now;
      SendStates();
    }
    link_.Flush();
  } catch (const std::exception& e) {
    // A std::exception gives up the rest of this step only; inService_ is still reset below, so
    // that Notify goes back to queueing.
    Log::Error("Realtime: service step failed: {}", e.what());
  }
  inService_ = false;
}

void RealtimeClient::OnLinkEvent(const EnetLink::Event& event) {
  switch (event.kind) {
    case EnetLink::EventKind::Connected: {
      // An open link is not yet a connection: the state stays Connecting until OnWelcome. The time
      // noted here is the start of the first clock sample.
      helloSentMs_ = NowMs();
      WireHello hello{WireLimits::kProtocolVersion, authUserId_, appVersion_, authToken_};
      link_.Send(WireLimits::kReliableChannel, EncodeWireMessage(hello), true);
      break;
    }
    case EnetLink::EventKind::Disconnected:
      OnLinkLost();
      break;
    case EnetLink::EventKind::Received:
      if (!queueRunning_) {
        // The bytes are copied because they must outlast the event; Service() handles them once
        // the queue runs again.
        held_.emplace_back(event.channel, std::vector<uint8_t>(event.data.begin(), event.data.end()));
      } else {
        HandleMessage(event.data, event.channel);
      }
      break;
  }
}

// --- connecting ---

void RealtimeClient::SetServer(std::string host, uint16_t port) {
  host_ = std::move(host);
  port_ = port;
}

// host_ is copied into the by-value parameter, so the other overload can move it back. An address
// given to that overload replaces the one from SetServer for later calls of this one.
bool RealtimeClient::Connect(std::string appVersion) { return Connect(host_, port_, std::move(appVersion)); }

bool RealtimeClient::Connect(std::string host, uint16_t port, std::string appVersion) {
  if (offline_) {
    Log::Warning("Realtime: Connect ignored in offline mode");
    return false;
  }
  if (state_ != ClientState::Disconnected) {
    Log::Warning("Realtime: Connect ignored while {}", ClientStateName(state_));
    return false;
  }
  host_ = std::move(host);
  port_ = port;
  appVersion_ = std::move(appVersion);
  // A disconnect request left from before would otherwise end the new connection at the next
  // Service().
  disconnectRequested_.store(false);
  if (port_ == 0 || !link_.Connect(host_, port_, WireLimits::kChannelCount)) {
    Log::Error("Realtime: cannot connect to {}:{}", host_, port_);
    // The state has not left Disconnected here, so FinishDisconnect is not used. When Connect is
    // called from a callback inside Service(), both notifications run before it returns.
    Notify("OnConnectionFailed", [](RealtimeCallbacks& r) { r.OnConnectionFailed(DisconnectCause::InvalidAddress); });
    Notify("OnDisconnected", [](RealtimeCallbacks& r) { r.OnDisconnected(DisconnectCause::InvalidAddress); });
    return false;
  }
  Log::Info("Realtime: connecting to {}:{} as '{}' (app version {})", host_, port_, authUserId_, appVersion_);
  state_ = ClientState::Connecting;
  return true;
}

void RealtimeClient::OnWelcome(const WireWelcome& m) {
  // The hello and its welcome form the first clock sample, so the server time has an estimate
  // before OnConnectedToMaster runs. The state is set before the callbacks too, so they see a
  // connected client.
  clock_.AddSample(helloSentMs_, m.serverTimeMs, NowMs());
  localPlayer_->userId_ = m.userId;
  state_ = ClientState::ConnectedToMaster;
  Log::Info("Realtime: connected as '{}'", m.userId);
  SendPing();
  Notify("OnConnectedToMaster", [](RealtimeCallbacks& r) { r.OnConnectedToMaster(); });
  // Within Service() the callbacks have already run, so one that turned auto-join off there is
  // respected.
  if (autoJoinLobby_) JoinLobby();
}

void RealtimeClient::OnRefused(const WireRefused& m) {
  Log::Error("Realtime: the server refused the connection: {} ({})", m.message, m.code);
  // The state is still Connecting, so FinishDisconnect reports OnConnectionFailed and then
  // OnDisconnected, both with Refused.
  link_.Close();
  FinishDisconnect(DisconnectCause::Refused, false);
}

// The send time comes from the pong itself, so no list of pings in flight is kept.
void RealtimeClient::OnPong(const WirePong& m) { clock_.AddSample(m.clientTimeMs, m.serverTimeMs, NowMs()); }

void RealtimeClient::SendPing() {
  // This value is both the ping's time stamp and the start of the next interval, so a ping from
  // FetchServerTimestamp also puts off the regular one.
  lastPingMs_ = NowMs();
  Send(WirePing{lastPingMs_});
}

void RealtimeClient::FetchServerTimestamp() {
  if (IsConnected()) SendPing();
}

int64_t RealtimeClient::ServerTimestampMs() const { return offline_ ? NowMs() : clock_.ServiceMs(NowMs()); }

bool RealtimeClient::IsConnected() const {
  return offline_ || (state_ != ClientState::Disconnected && state_ != ClientState::Connecting &&
                      state_ != ClientState::Disconnecting);
}

bool RealtimeClient::IsConnectedAndReady() const {
  return IsConnected() && state_ != ClientState::JoiningRoom && state_ != ClientState::LeavingRoom;
}

// --- disconnecting ---

void RealtimeClient::PerformDisconnect() {
  if (offline_) {
    SetOfflineMode(false);
    return;
  }
  // A connection attempt can be cancelled as well: Connecting moves to Disconnecting, so only
  // OnDisconnected with ClientRequest follows, without OnConnectionFailed.
  if (state_ == ClientState::Disconnected || state_ == ClientState::Disconnecting) return;
  Log::Info("Realtime: disconnecting");
  // The server treats the disconnect as leaving the room.
  link_.Disconnect();
  state_ = ClientState::Disconnecting;
  disconnectStartedMs_ = NowMs();
}

void RealtimeClient::OnLinkLost() {
  // The state at the moment of the loss decides the cause. When FinishDisconnect has already run,
  // the state is Disconnected and a late event reports nothing twice.
  switch (state_) {
    case ClientState::Disconnected:
      return;
    case ClientState::Connecting:
      Log::Error("Realtime: could not connect to {}:{}", host_, port_);
      return FinishDisconnect(DisconnectCause::ConnectFailed, false);
    case ClientState::Disconnecting:
      return FinishDisconnect(DisconnectCause::ClientRequest, false);
    default:
      Log::Warning("Realtime: connection to {}:{} lost", host_, port_);
      return FinishDisconnect(DisconnectCause::ConnectionLost, true);
  }
}

void RealtimeClient::FinishDisconnect(DisconnectCause cause, bool lost) {
  // Read before the state is overwritten, since it picks the first callback. The state is
  // Disconnected before any callback runs, so a receiver may call Connect from OnDisconnected.
  bool wasConnecting = state_ == ClientState::Connecting;
  ClearRoom();
  roomList_.clear();
  held_.clear();
  state_ = ClientState::Disconnected;
  if (wasConnecting) {
    Notify("OnConnectionFailed", [cause](RealtimeCallbacks& r) { r.OnConnectionFailed(cause); });
  } else if (lost) {
    Notify("OnConnectionLost", [cause](RealtimeCallbacks& r) { r.OnConnectionLost(cause); });
  }
  Notify("OnDisconnected", [cause](RealtimeCallbacks& r) { r.OnDisconnected(cause); });
}

// --- offline mode ---

void RealtimeClient::SetOfflineMode(bool offline) {
  if (offline == offline_) return;
  if (offline) {
    if (state_ != ClientState::Disconnected) {
      // Going offline does not wait for the grace period. The callbacks for the ended connection
      // come before the OnConnectedToMaster of offline mode.
      link_.Close();
      FinishDisconnect(DisconnectCause::ClientRequest, false);
    }
    offline_ = true;
    offlineService_.Reset();
    offlineService_.SetUserId(authUserId_);
    localPlayer_->userId_ = authUserId_;
    state_ = ClientState::ConnectedToMaster;
    Log::Info("Realtime: offline mode");
    Notify("OnConnectedToMaster", [](RealtimeCallbacks& r) { r.OnConnectedToMaster(); });
    return;
  }
  ClearRoom();
  offline_ = false;
  offlineService_.Reset();
  state_ = ClientState::Disconnected;
  Log::Info("Realtime: offline mode off");
  Notify("OnDisconnected", [](RealtimeCallbacks& r) { r.OnDisconnected(DisconnectCause::ClientRequest); });
}

void RealtimeClient::EnsureOfflineRoom() {
  if (!offline_ || InRoom()) return;
  // The flag covers the whole join because offline replies are handled inside CreateRoom, before
  // the flag is reset.
  quietJoin_ = true;
  CreateRoom("OfflineRoom", RoomOptions{});
  quietJoin_ = false;
}

}  // namespace platform
