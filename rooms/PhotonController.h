#pragma once
// The client's one entry to online play. Connects to the room service, waits for the
// lobby's room list, picks the best open room for the requested mode or creates one,
// handles a refused join, and starts the offline modes. Menus, the task pad, the party and
// the developer console call it. A scene component: the first live one becomes Instance and
// registers its object as a receiver of the realtime callbacks. When a room has been
// joined it takes a nickname and a side (once the sides of the players there before it have
// arrived), sets the player properties, fetches a user-built map and loads the room's scene. Every path that ends without a room hides the loading
// overlay. Main thread only; waits are frame-stepped tasks of this component.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/log/LogOnChange.h"
#include "platform/object/GameObject.h"
#include "platform/realtime/RealtimeCallbacks.h"
#include "platform/realtime/RoomInfo.h"
#include "platform/task/Task.h"
#include "rooms/GameMode.h"
#include "rooms/RoomData.h"

class PhotonController : public platform::Component, public platform::RealtimeCallbacks {
 public:
  static constexpr const char* ConfigWaitRoomsKey = "waitRoomsTimes";
  static constexpr const char* ConfigTeamParticipantsMaxDifference = "TeamMaxDifference";
  // Game seconds a player who has joined a team room waits for the sides of those who were
  // there before it.
  static constexpr double SideWaitSeconds = 3.0;

  // The lobby's room list has arrived; cleared when the lobby is left (joining a room
  // included) and when the connection ends.
  bool Ready() const { return ready_; }
  // The live instance; empty when none.
  static platform::Ref<PhotonController> Instance() { return instance_; }
  // The live instance, made on first use when there is none (the garage has no matchmaking
  // object of its own yet), kept across scene loads.
  static PhotonController& LiveOrNew();

  // How long a join may go unanswered before the client gives up on it.
  static constexpr float JoinAnswerSeconds = 10.0f;

  bool _rejoinOnFail = false;
  platform::TaskHandle _connectingTask;
  platform::TaskHandle _sideTask;
  platform::TaskHandle _joinDeadline;
  RoomData currentRoomData;
  int _waitRooms = 0;
  int _waitMax = 3;
  // Refused joins that may still fall back to a search on any map; never restored.
  int _rejoinToRandom = 2;
  std::string _roomName;
  std::string finalLevelName;

  // Searches a room for the mode (and map: empty for any); customMap searches rooms of
  // user-built maps.
  void JoinMap(GameMode mode, const std::string& mapName = "", bool customMap = false);
  // Joins a named room (room browser, following the party leader). The password is sent to
  // the service only; a wrong one is refused like any other join.
  void JoinRoom(const std::string& roomName, GameMode roomMode, bool rejoinOnFail, const std::string& password = "");
  // Creates a room; limit 0 takes the map's own limit, an empty name is drawn, an empty
  // password is none. Map "Builder" creates a room for the player's own user-built map.
  void CreateRoom(const std::string& mapName, int maxPlayers = 0, const std::string& roomName = "",
                  const std::string& password = "");
  // Runs the callback once the lobby list is there, connecting first when needed.
  void InvokeOnConnect(std::function<void()> callback);
  void ConnectToPhoton();
  void StopConnecting();
  // Leaves the room and disconnects (destroying the own avatar on all clients first).
  void DisconnectFromPhoton();
  void PrepareOfflineGame(GameMode mode, const std::string& chosenMap = "");

  // A map key for the mode at the player's level; a fallback map when none can be chosen.
  static std::string GetRandomMap(GameMode mode, bool includeCustomMaps);
  // The listed rooms that fit, in list order.
  static std::vector<platform::RoomInfo> FilterRooms(GameMode mode, bool customMap, const std::string& mapName);

  // Realtime callbacks.
  void OnConnectionFailed(platform::DisconnectCause cause) override;
  void OnConnectionLost(platform::DisconnectCause cause) override;
  void OnDisconnected(platform::DisconnectCause cause) override;
  void OnJoinedLobby() override;
  void OnLeftLobby() override;
  void OnRoomListUpdate(const std::vector<platform::RoomInfo>& rooms) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(int code, const std::string& message) override;
  void OnCreateRoomFailed(int code, const std::string& message) override;

  static void ResetForTests() {
    instance_.Reset();
    selectingLog_.Reset();
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Task ConnectThenAct(std::function<void()> callback, bool logNotConnected);
  void StartConnectThenAct(std::function<void()> callback, bool logNotConnected);
  void JoinMapAction(std::string mapName);
  platform::Task WaitRoomsThenJoin(std::string mapName, int seconds);
  void JoinCustomMapAction();
  void CreateRegularMapRoom(std::string mapName);
  platform::Task UploadUserMapThenCreate(RoomData room, std::string rawMap);
  void CreateRoomAction(RoomData room);
  void SearchWithRatingOrder(std::vector<platform::RoomInfo> rooms);
  void OnUserMapFetched(const std::string& json);
  void OnUserMapFailed();
  // Players who join at the same moment each see the others without a side yet: in a team
  // mode the side is chosen once the sides of the players who were in the room at the join
  // have arrived (at most SideWaitSeconds), over those players. Later joiners wait for this
  // one in turn, so the sides come out as if the players had joined one after another. Then
  // the player properties are set and the room's scene is loaded.
  platform::Task SettleOnceSidesKnown(std::vector<int> earlier);
  static bool SidesKnown(const std::vector<int>& earlier);
  platform::Task JoinDeadline(std::string roomName);

  bool ready_ = false;
  static inline platform::Ref<PhotonController> instance_;
  static inline platform::LogOnChange selectingLog_;
};
