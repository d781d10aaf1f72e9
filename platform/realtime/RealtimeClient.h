#pragma once
// One connection to the room service (or its offline stand-in). Create with Create(); the
// program's own client is SharedRealtime(). The frame loop calls Service() once per frame:
// it services ENet, dispatches the server's messages from one table, sends pings and state
// streams, and delivers callbacks to the receiver registry. Everything but Disconnect() is
// main-thread only.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/object/GameObject.h"
#include "platform/realtime/CallTarget.h"
#include "platform/realtime/ClientState.h"
#include "platform/realtime/EnetLink.h"
#include "platform/realtime/NetworkView.h"
#include "platform/realtime/OfflineRoomService.h"
#include "platform/realtime/RealtimeCallbacks.h"
#include "platform/realtime/RealtimePlayer.h"
#include "platform/realtime/RealtimeRoom.h"
#include "platform/realtime/RealtimeTypes.h"
#include "platform/realtime/ReceiverRegistry.h"
#include "platform/realtime/RoomInfo.h"
#include "platform/realtime/RoomOptions.h"
#include "platform/realtime/ServiceClock.h"

namespace platform {

class RealtimeClient : public std::enable_shared_from_this<RealtimeClient> {
  struct Key {};

 public:
  static constexpr int kDefaultSendRate = 20;
  static constexpr int64_t kPingIntervalMs = 1000;
  static constexpr int64_t kDisconnectGraceMs = 1000;

  static std::shared_ptr<RealtimeClient> Create();
  explicit RealtimeClient(Key);
  ~RealtimeClient();
  RealtimeClient(const RealtimeClient&) = delete;
  RealtimeClient& operator=(const RealtimeClient&) = delete;

  // --- connection ---
  // Where Connect(appVersion) goes (the stored connection settings).
  void SetServer(std::string host, uint16_t port);
  // The user id the service knows this connection by; empty: the server assigns one.
  void SetAuthUserId(std::string userId) { authUserId_ = std::move(userId); }
  const std::string& AuthUserId() const { return authUserId_; }
  // The sign-in token that proves the user id to a service that checks it; never logged.
  void SetAuthToken(std::string token) { authToken_ = std::move(token); }
  // Starts connecting; rooms are listed and joined only within one app version. False
  // (logged) when not disconnected, in offline mode, or the address is unusable (the
  // failure callbacks then follow at the next Service()).
  bool Connect(std::string appVersion);
  bool Connect(std::string host, uint16_t port, std::string appVersion);
  // Callable from any thread: the next Service() leaves the room and disconnects (offline
  // mode ends too). OnDisconnected follows.
  void Disconnect() { disconnectRequested_.store(true); }
  ClientState State() const { return state_; }
  // Welcomed by the server, or in offline mode.
  bool IsConnected() const;
  // Connected and not between states (not joining, leaving or disconnecting).
  bool IsConnectedAndReady() const;
  const std::string& AppVersion() const { return appVersion_; }

  // --- offline mode: rooms, properties, calls and instantiation work locally ---
  // Turning it on drops any online connection and is "connected" at once; the client is in
  // a local room whenever something needs one (CreateRoom/JoinRoom name it). Off: back to
  // disconnected.
  void SetOfflineMode(bool offline);
  bool OfflineMode() const { return offline_; }

  // --- lobby ---
  // On by default: the client joins the default lobby once connected and after each room.
  void SetAutoJoinLobby(bool autoJoin) { autoJoinLobby_ = autoJoin; }
  bool JoinLobby();
  bool LeaveLobby();
  bool InLobby() const { return state_ == ClientState::InLobby; }
  const std::vector<RoomInfo>& RoomList() const { return roomList_; }
  // Asks where these users are (online, in which room); OnFriendListUpdate answers. False
  // (logged) unless connected online outside a room operation.
  bool FindFriends(const std::vector<std::string>& userIds);

  // --- rooms ---
  // Name required (at most 128 bytes). Expected users are user ids whose slots are kept.
  bool CreateRoom(const std::string& name, const RoomOptions& options,
                  const std::vector<std::string>& expectedUsers = {});
  bool JoinRoom(const std::string& name, const std::vector<std::string>& expectedUsers = {},
                const std::string& password = {});
  bool LeaveRoom();
  bool InRoom() const { return state_ == ClientState::InRoom && room_ != nullptr; }
  std::shared_ptr<RealtimeRoom> CurrentRoom() const { return InRoom() ? room_ : nullptr; }
  const PlayerPtr& LocalPlayer() const { return localPlayer_; }
  // The room's players (the local one included) by actor number; empty outside a room.
  std::vector<PlayerPtr> PlayerList() const;
  std::vector<PlayerPtr> OtherPlayers() const;
  PlayerPtr FindPlayer(int actorNumber) const;
  PlayerPtr MasterClient() const;
  bool IsMasterClient() const;
  // The master only.
  bool SetMasterClient(const PlayerPtr& player);
  void SetNickName(std::string nickName) { localPlayer_->SetNickName(std::move(nickName)); }
  const std::string& NickName() const { return localPlayer_->NickName(); }

  bool SetRoomProperties(const RealtimeTable& changes, const RealtimeTable& expected = {});
  bool SetPlayerProperties(const PlayerPtr& player, const RealtimeTable& changes,
                           const RealtimeTable& expected = {});
  bool SetRoomOpen(bool open);
  bool SetRoomVisible(bool visible);
  bool SetRoomMaxPlayers(int maxPlayers);
  bool SetExpectedUsers(std::vector<std::string> userIds);

  // --- networked objects ---
  // Creates the template on every client of the room (late joiners included), owned by
  // this player; null (logged) outside a room or without such a template. The template is
  // one registered here by name, else the resource template of that path.
  GameObject* Instantiate(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation,
                          uint8_t group = 0, RealtimeArgs data = {});
  // The same, owned by the room (kept when its creator leaves); the master only.
  GameObject* InstantiateRoomObject(std::string_view templateName, const glm::vec3& position,
                                    const glm::quat& rotation, uint8_t group = 0, RealtimeArgs data = {});
  // Destroys an instantiated object on every client: its owner, or the master for room
  // objects and objects whose owner has left. False (logged) otherwise.
  bool Destroy(GameObject* object);
  // A scene object used as an instantiation template under `name` (it is copied).
  void RegisterTemplate(std::string name, GameObject& original);
  bool HasTemplate(std::string_view name) const;
  NetworkView* FindView(int viewId) const;
  // State-stream updates per second of each own observed object (1..100).
  void SetSendRate(int perSecond);
  int SendRate() const { return sendRate_; }

  // --- the service clock ---
  // Seconds on the service's clock, shared by every client of the server (offline: local).
  double Time() const { return static_cast<double>(ServerTimestampMs()) / 1000.0; }
  int64_t ServerTimestampMs() const;
  int RoundTripMs() const { return static_cast<int>(clock_.RoundTripMs()); }
  // Measures the clock again now (after a pause, say).
  void FetchServerTimestamp();

  // --- delivery ---
  ReceiverRegistry& Receivers() { return receivers_; }
  // While stopped, Service() keeps the connection alive but holds incoming messages (a
  // scene load that must not miss calls to its objects).
  void SetMessageQueueRunning(bool running) { queueRunning_ = running; }
  bool IsMessageQueueRunning() const { return queueRunning_; }
  void Service();
  // Messages dropped as oversized, empty, of an unknown type or malformed.
  uint64_t DroppedMessages() const;
  // By reason; wrong-state messages are races (a list crossing a join), not faults.
  WireDropCounts DropCounts() const;

  // One message as Service() handles a received packet: decoded, checked, dispatched.
  // Public for tests and fuzzing.
  void HandleMessage(std::span<const uint8_t> bytes, uint8_t channel = WireLimits::kReliableChannel);

  // Internal: the dispatch table's handlers.
  void OnWelcome(const WireWelcome& m);
  void OnRefused(const WireRefused& m);
  void OnPong(const WirePong& m);
  void OnLobbyJoined(const WireLobbyJoined& m);
  void OnLobbyLeft(const WireLobbyLeft& m);
  void OnRoomList(const WireRoomList& m);
  void OnFriendList(const WireFriendList& m);
  void OnOperationFailed(const WireOperationFailed& m);
  void OnRoomJoined(const WireRoomJoined& m);
  void OnRoomLeft(const WireRoomLeft& m);
  void OnPlayerJoined(const WirePlayerJoined& m);
  void OnPlayerLeft(const WirePlayerLeft& m);
  void OnMasterChanged(const WireMasterChanged& m);
  void OnRoomPropertiesChanged(const WireRoomPropertiesChanged& m);
  void OnPlayerPropertiesChanged(const WirePlayerPropertiesChanged& m);
  void OnRoomOptionsChanged(const WireRoomOptionsChanged& m);
  void OnCallRelayed(const WireCallRelayed& m);
  void OnInstantiateRelayed(const WireInstantiateRelayed& m);
  void OnDestroyRelayed(const WireDestroyRelayed& m);
  // Takes the message over: its values become the stream the view reads.
  void OnStateRelayed(WireStateRelayed&& m);

 private:
  friend class NetworkView;
  friend class RealtimePlayer;
  friend class RealtimeRoom;

  struct Instantiation {
    Ref<GameObject> root;
    int ownerActor = 0;
  };

  // Sending: online to the server, offline to the local stand-in (replies are dispatched
  // at once; their callbacks wait for the next Service()).
  template <typename Message>
  bool Send(const Message& message) {
    return SendBytes(EncodeWireMessage(message), WireLimits::kReliableChannel);
  }
  bool SendBytes(const std::vector<uint8_t>& bytes, uint8_t channel);
  // Runs a callback on every receiver: now inside Service() (in place, not copied), else at
  // the next one.
  template <typename Call>
  void Notify(const char* what, Call&& call) {
    if (inService_) {
      receivers_.Deliver(what, std::cref(call));
    } else {
      pending_.emplace_back(what, std::forward<Call>(call));
    }
  }
  void FlushNotifications();
  int64_t NowMs() const;

  // Connection.
  void OnLinkEvent(const EnetLink::Event& event);
  void OnLinkLost();
  void PerformDisconnect();
  void FinishDisconnect(DisconnectCause cause, bool lost);
  void SendPing();
  bool CanStartRoomOperation(const char* what) const;
  bool RequireRoom(const char* what);
  void EnsureOfflineRoom();
  void EnterRoomState(ClientState previous);

  // Rooms.
  RealtimeTable LocalJoinProperties() const;
  void ApplyPlayerInfo(RealtimePlayer& player, const WirePlayerInfo& info);
  RealtimeTable ApplyPlayerChanges(RealtimePlayer& player, const RealtimeTable& changes);
  void ClearRoom();
  bool SendRoomOptions(const WireUpdateRoomOptions& update);

  // Objects.
  GameObject* InstantiateLocally(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation,
                                 uint8_t group, RealtimeArgs data, bool roomObject);
  GameObject* Build(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation,
                    int firstViewId, int ownerActor, int creatorActor, uint8_t group, const RealtimeArgs& data);
  int AllocateViewId();
  bool IsViewIdUsed(int viewId) const;
  void ForgetView(const NetworkView& view);
  bool RegisterSceneView(NetworkView& view);
  void DestroyInstantiation(int viewId);
  void DestroyObjectsOf(int actorNumber);
  bool SendCall(NetworkView& view, std::string_view method, WireCallTarget target, int targetActor, RealtimeArgs args);
  void SendStates();
  int ControllerOf(const NetworkView& view) const;

  std::string host_ = "127.0.0.1";
  uint16_t port_ = 0;
  std::string authUserId_;
  std::string authToken_;
  std::string appVersion_;
  EnetLink link_;
  std::atomic<bool> disconnectRequested_{false};
  ClientState state_ = ClientState::Disconnected;
  ClientState stateBeforeJoin_ = ClientState::ConnectedToMaster;
  bool offline_ = false;
  bool quietJoin_ = false;  // the offline room entered on demand announces nothing
  bool autoJoinLobby_ = true;
  OfflineRoomService offlineService_;

  int64_t epochMs_ = 0;
  ServiceClock clock_;
  int64_t helloSentMs_ = 0;
  int64_t lastPingMs_ = 0;
  int64_t disconnectStartedMs_ = 0;
  int64_t lastStreamMs_ = 0;
  int sendRate_ = kDefaultSendRate;

  PlayerPtr localPlayer_;
  std::shared_ptr<RealtimeRoom> room_;
  std::vector<RoomInfo> roomList_;

  std::unordered_map<int, Ref<NetworkView>> views_;
  std::map<int, Instantiation> instantiations_;  // by the first view id
  std::map<std::string, Ref<GameObject>, std::less<>> templates_;
  int nextViewNumber_ = 1;

  ReceiverRegistry receivers_;
  std::vector<std::pair<const char*, std::function<void(RealtimeCallbacks&)>>> pending_;
  bool inService_ = false;
  bool queueRunning_ = true;
  std::deque<std::pair<uint8_t, std::vector<uint8_t>>> held_;
  WireDispatcher<RealtimeClient> reliableTable_;
  WireDispatcher<RealtimeClient> streamTable_;
};

}  // namespace platform
