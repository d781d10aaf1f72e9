#pragma once
// Shared pieces of the rooms tests: a small map catalog and configuration, and a fixture with
// the room server on a loopback port, the program's own client (driven by frames of the
// manual clock) and further raw clients playing the other players. Waiting for the server is
// bounded real time: it is a real peer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ConfigLoader.h"
#include "core/CoreReset.h"
#include "core/GameSettings.h"
#include "peers/realtime/RoomServerPeer.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/log/Log.h"
#include "platform/realtime/Realtime.h"
#include "platform/runtime/PlatformRuntime.h"
#include "rooms/PhotonController.h"
#include "rooms/PhotonKeys.h"
#include "server/userdata/Maps.h"
#include "server/userdata/UserData.h"
#include "social/GroupController.h"
#include "tests/support/FrameWait.h"

namespace rooms_test {

inline constexpr const char* kAppVersion = "1.0";

// "DeathOnly" serves only deathmatch; "Peak" needs level 30.
inline constexpr const char* kMaps = R"(@Maps Wonderful_House
Modes=4,5,6,-3,-2
MapLevel=1
MaxPlayers=8
@Maps Fort
Modes=4,6
MapLevel=3
MaxPlayers=10
@Maps DeathOnly
Modes=5
MapLevel=1
MaxPlayers=6
@Maps Peak
Modes=4,6
MapLevel=30
MaxPlayers=8
@Maps BattleRoyale1
Modes=7
MapLevel=1
MaxPlayers=16
)";

// Clean run, the catalog above, the profile at level 5 and the application version.
inline void ResetGameState() {
  CoreReset::ResetAll();
  platform::ResetSharedGameData();
  ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(kMaps)));
  DataTransfer::Maps::GetMaps();
  DataTransfer::UserData::Level = 5;
  GameSettings::PhotonId = kAppVersion;
  ConfigLoader::ConfigData().clear();
}

inline void SetConfig(const std::string& key, const std::string& value) { ConfigLoader::ConfigData()[key] = value; }

// The lobby-visible properties a room of this program carries, for rooms the raw clients make.
inline platform::RoomOptions ListedRoom(int mode, const std::string& map, int level = 5, int rate = 0,
                                        uint8_t maxPlayers = 8) {
  platform::RoomOptions options;
  options.maxPlayers = maxPlayers;
  options.publishUserId = true;
  auto set = [&](const char* key, platform::RealtimeValue value) {
    options.customRoomProperties.Set(platform::RealtimeValue(key), std::move(value));
  };
  set(PhotonKeys::ROOM_IS_INVISIBLE, false);
  set(PhotonKeys::ROOM_MODE, int32_t{mode});
  set(PhotonKeys::ROOM_LEVEL, int32_t{level});
  set(PhotonKeys::ROOM_MAP, map);
  set(PhotonKeys::ROOM_IS_CUSTOM_MAP, false);
  set(PhotonKeys::ROOM_RATING, int32_t{rate});
  set(PhotonKeys::ROOM_IS_CREATION, false);
  set(PhotonKeys::ROOM_PHOTON_ID, kAppVersion);
  options.customRoomPropertiesForLobby.assign(PhotonKeys::LobbyKeys.begin(), PhotonKeys::LobbyKeys.end());
  return options;
}

inline const platform::RoomInfo* Listed(const std::vector<platform::RoomInfo>& rooms, const std::string& name) {
  for (const platform::RoomInfo& room : rooms) {
    if (room.name == name) return &room;
  }
  return nullptr;
}

class RoomsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    platform::ResetSharedRealtime();
    platform::PlatformRuntime::Wire();  // the shared client is serviced at every frame start
    ASSERT_TRUE(server_.Start());
    platform::SharedRealtime().SetServer("127.0.0.1", static_cast<uint16_t>(server_.Port()));
  }
  void TearDown() override {
    others_.clear();
    platform::ResetSharedRealtime();
    server_.Stop();
    CoreReset::ResetAll();
    platform::ResetSharedGameData();
  }

  // The component under test, on a fresh object of the scene.
  PhotonController& Controller() {
    if (!controller_) controller_ = platform::GameObject::Create("Photon")->AddComponent<PhotonController>();
    return *controller_;
  }

  // Another player: a raw client in the lobby with its first room list.
  std::shared_ptr<platform::RealtimeClient> Other(const std::string& userId, const std::string& nickName = "") {
    auto client = platform::RealtimeClient::Create();
    client->SetAuthUserId(userId);
    if (!nickName.empty()) client->SetNickName(nickName);
    others_.push_back(client);
    EXPECT_TRUE(client->Connect("127.0.0.1", static_cast<uint16_t>(server_.Port()), kAppVersion));
    EXPECT_TRUE(PumpUntil([&] { return client->InLobby(); })) << userId;
    return client;
  }

  // Another player in a room of its own making, with these player properties.
  std::shared_ptr<platform::RealtimeClient> Host(const std::string& userId, const std::string& room,
                                                 const platform::RoomOptions& options,
                                                 const platform::RealtimeTable& properties = {}) {
    auto client = Other(userId);
    if (!properties.Empty()) client->LocalPlayer()->SetCustomProperties(properties);
    EXPECT_TRUE(client->CreateRoom(room, options));
    EXPECT_TRUE(PumpUntil([&] { return client->InRoom(); })) << room;
    return client;
  }

  // Frames of the manual clock and service of every raw client until `done`, a few seconds
  // of real time at most.
  bool PumpUntil(const std::function<bool()>& done, double seconds = 5.0) {
    return testsupport::StepUntil(
        [this] {
          world_.Step();
          for (auto& client : others_) client->Service();
        },
        done, std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
  }
  void Settle(double seconds = 0.2) {
    PumpUntil([] { return false; }, seconds);
  }

  // The shared client connected by the controller, in the lobby with its list.
  bool ControllerReady() {
    bool ran = false;
    Controller().InvokeOnConnect([&ran] { ran = true; });
    return PumpUntil([&] { return ran && Controller().Ready(); });
  }
  // The shared client's list holds the room.
  bool SeesRoom(const std::string& name) {
    return PumpUntil([&] { return Listed(platform::SharedRealtime().RoomList(), name) != nullptr; });
  }

  platform::TestWorld world_;
  peers::RoomServerPeer server_;
  std::vector<std::shared_ptr<platform::RealtimeClient>> others_;
  platform::Ref<PhotonController> controller_;
  platform::LogCapture log_;
};

}  // namespace rooms_test
