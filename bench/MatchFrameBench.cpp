// One client's frame in an online team battle on "Wonderful_House" with 4, 8, 16 or 32
// players, in the scene the game builds: the program's client joins the room through the
// game's own room controller, so the map scene comes with its match objects (camera rig,
// battle HUD, name plates, minimap, match controller) and every avatar is made from the game's
// avatar template. The other players are raw clients of this process whose own copies are light
// stand-ins that walk a circle and stream at the default send rate; two of every nine of them
// change a player property each frame (health), fanned out to the match. Frames are paced at
// 60 per second of real time so that the streams arrive as in play; only the client's own frame
// is timed, as main-thread CPU.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <any>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/RoomBenchSupport.h"
#include "core/ConfigLoader.h"
#include "core/CoreReset.h"
#include "core/Events.h"
#include "core/GameModules.h"
#include "core/GameSettings.h"
#include "match/BattleController.h"
#include "peers/realtime/RoomServerPeer.h"
#include "platform/engine/TestWorld.h"
#include "platform/gamedata/GameData.h"
#include "platform/realtime/Realtime.h"
#include "platform/render/Camera.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/time/ThreadCpuTime.h"
#include "platform/scene/SceneManager.h"
#include "rooms/ModeController.h"
#include "rooms/NetworkController.h"
#include "rooms/PhotonKeys.h"
#include "rooms/PlayerManager_2.h"
#include "server/storage.h"
#include "server/userdata/Maps.h"
#include "server/userdata/UserData.h"
#include "social/GroupController.h"

namespace {

using room_bench::Clock;
using platform::ThreadCpuSeconds;

constexpr const char* kAppVersion = "1.0";
constexpr const char* kMaps = R"(@Maps Wonderful_House
Modes=4,5,6
MapLevel=1
MaxPlayers=32
)";

// The room a player of the game would have made: listed with the lobby's keys.
platform::RoomOptions TeamBattleRoom(int players) {
  platform::RoomOptions options;
  options.maxPlayers = static_cast<uint8_t>(players);
  options.publishUserId = true;
  auto set = [&](const char* key, platform::RealtimeValue value) {
    options.customRoomProperties.Set(platform::RealtimeValue(key), std::move(value));
  };
  set(PhotonKeys::ROOM_IS_INVISIBLE, false);
  set(PhotonKeys::ROOM_MODE, int32_t{static_cast<int32_t>(GameMode::Team_Battle)});
  set(PhotonKeys::ROOM_LEVEL, int32_t{5});
  set(PhotonKeys::ROOM_MAP, std::string("Wonderful_House"));
  set(PhotonKeys::ROOM_IS_CUSTOM_MAP, false);
  set(PhotonKeys::ROOM_RATING, int32_t{0});
  set(PhotonKeys::ROOM_IS_CREATION, false);
  set(PhotonKeys::ROOM_PHOTON_ID, std::string(kAppVersion));
  options.customRoomPropertiesForLobby.assign(PhotonKeys::LobbyKeys.begin(), PhotonKeys::LobbyKeys.end());
  return options;
}

class TeamBattle {
 public:
  explicit TeamBattle(platform::TestWorld& world) : world_(world) {}
  ~TeamBattle() {
    others_.clear();
    platform::ResetSharedRealtime();
    server_.Stop();
    CoreReset::ResetAll();
    platform::ResetSharedGameData();
  }

  // The room made by another player, joined by the program's client through the game's room
  // controller, then by the rest; true once the match runs and every remote avatar streams.
  bool Start(int players) {
    platform::ResetSharedGameData();
    if (!platform::LoadSharedGameData(std::string_view(kMaps))) return Failed("the map catalog did not load");
    DataTransfer::Maps::GetMaps();
    DataTransfer::UserData::Level = 5;
    GameSettings::PhotonId = kAppVersion;
    ConfigLoader::ConfigData().clear();
    // A clock longer than the run.
    ConfigLoader::ConfigData()["TimeMatch4"] = "3600";
    ConfigLoader::ConfigData()["ExpForKillPlayer4"] = "10";
    platform::ResetSharedRealtime();
    platform::PlatformRuntime::Wire();
    if (!server_.Start()) return Failed("the room server did not start");
    port_ = static_cast<uint16_t>(server_.Port());
    platform::SharedRealtime().SetServer("127.0.0.1", port_);
    GameModules::Installed().RegisterRun();

    light_ = platform::GameObject::Create("LightPlayer");
    light_->AddComponent<platform::NetworkView>();
    light_->AddComponent<room_bench::CircleWalker>();
    platform::Object::DontDestroyOnLoad(light_);  // the map scene's load keeps it

    // The program's client makes the room and loads its map scene as the game does on joining
    // it: the scene builder adds the match objects and the room controller the own avatar.
    platform::RealtimeClient& self = platform::SharedRealtime();
    self.SetAuthUserId("self");
    self.SetNickName("self");
    self.Connect(kAppVersion);
    if (!Pump([&] { return self.InLobby(); }) || !self.CreateRoom("Bench", TeamBattleRoom(players)) ||
        !Pump([&] { return self.InRoom(); }))
      return Failed("the own client did not make the room");
    ModeController::SetModeGame(GameMode::Team_Battle);
    ModeController::IsInBattle = true;
    if (!platform::SceneManager::LoadScene(storage::Scene::MAP_WONDERFUL_HOUSE)) return Failed("the map scene did not load");
    Pump([] { return PlayerManager_2::Mine() != nullptr; }, std::chrono::seconds(2));
    if (!PlayerManager_2::Mine() && !self.Instantiate("Player", glm::vec3(0.0f, 0.5f, 0.0f), glm::quat(1, 0, 0, 0)))
      return Failed("the own avatar was not made");
    for (int i = 0; i < players - 1; ++i) {
      if (!Join("other" + std::to_string(i), false, players)) return Failed("another player did not join");
      platform::RealtimeTable side;
      side.Set(platform::RealtimeValue(PhotonKeys::PLAYER_TEAM), int32_t{i % 2 + 1});
      others_.back()->LocalPlayer()->SetCustomProperties(side);
      const float angle = static_cast<float>(i) * 0.4f;
      platform::GameObject* avatar = others_.back()->Instantiate(
          "Player", glm::vec3(std::cos(angle) * 8.0f, 0.5f, std::sin(angle) * 8.0f), glm::quat(1, 0, 0, 0));
      if (!avatar) return Failed("another player's avatar was not made");
      // Another player's avatar lives in that player's own program: the map scene this
      // client loads (the game loads it once more on entering the match) must not take it,
      // or its stream stops and the copy here stands still.
      platform::Object::DontDestroyOnLoad(avatar);
    }
    const size_t remote = others_.size();
    if (!Pump([&] { return RemoteCopies(false) == remote && BattleController::IsBattleActive(); })) {
      return Failed(fmt::format("{} of {} remote avatars made ({} streaming), match {}", RemoteCopies(false), remote, RemoteCopies(true),
                                BattleController::IsBattleActive() ? "running" : "not running"));
    }
    // A second of play, and every copy has had its owner's stream.
    Pump([] { return false; }, std::chrono::seconds(1));
    if (!Pump([&] { return RemoteCopies(true) == remote; }, std::chrono::seconds(5)))
      return Failed(fmt::format("{} of {} remote avatars streaming", RemoteCopies(true), remote));
    return true;
  }
  const std::string& Failure() const { return failure_; }

  // Frames and the other clients' service until `done`, for at most `limit` of real time.
  bool Pump(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    return room_bench::PumpWithOthers(world_, others_, done, limit);
  }
  void ServiceOthers() {
    for (auto& client : others_) client->Service();
  }
  const std::vector<std::shared_ptr<platform::RealtimeClient>>& Others() const { return others_; }

 private:
  bool Failed(std::string why) {
    failure_ = std::move(why);
    return false;
  }
 public:
  // The own client's copies of the other players' avatars (with a state update read, if asked).
  static size_t RemoteCopies(bool streaming) {
    size_t copies = 0;
    for (PlayerManager_2* avatar : PlayerManager_2::All()) {
      const platform::NetworkView* view = avatar->View();
      copies += view && view->Client() == platform::SharedRealtimePtr() && !view->IsMine() &&
                (!streaming || avatar->currentPacketTime > 0.0);
    }
    return copies;
  }

 private:
  std::shared_ptr<platform::RealtimeClient> Join(const std::string& userId, bool create, int players) {
    auto client = platform::RealtimeClient::Create();
    client->SetAuthUserId(userId);
    client->SetNickName(userId);
    client->RegisterTemplate("Player", *light_);
    others_.push_back(client);
    const bool ok = client->Connect("127.0.0.1", port_, kAppVersion) && Pump([&] { return client->InLobby(); }) &&
                    (create ? client->CreateRoom("Bench", TeamBattleRoom(players)) : client->JoinRoom("Bench")) &&
                    Pump([&] { return client->InRoom(); });
    return ok ? client : nullptr;
  }

  platform::TestWorld& world_;
  peers::RoomServerPeer server_;
  uint16_t port_ = 0;
  platform::GameObject* light_ = nullptr;
  std::vector<std::shared_ptr<platform::RealtimeClient>> others_;
  std::string failure_;
};

void BM_TeamBattleFrame(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  CoreReset::ResetAll();
  platform::TestWorld world;
  TeamBattle battle(world);
  if (!battle.Start(players)) {
    state.SkipWithError(battle.Failure().c_str());
    return;
  }
  const auto frame = std::chrono::microseconds(16667);
  auto next = Clock::now();
  long long frameNumber = 0;
  long long notices = 0;
  // Counted in the own frame only: the other clients of this process hand their copies of
  // the same changes to the process-wide callbacks outside it.
  bool ownFrame = false;
  Events::onPlayerPropertiesChange += {ListenerKey::Slot(&notices, 0), [&](const std::vector<std::any>&) {
                                          if (ownFrame) ++notices;
                                        }};
  const auto& others = battle.Others();
  for (auto _ : state) {
    next += frame;
    std::this_thread::sleep_until(next);
    ++frameNumber;
    for (size_t i = 0; i < others.size(); ++i) {
      if ((frameNumber + static_cast<long long>(i)) % 9 >= 2) continue;
      platform::RealtimeTable changes;
      changes.Set(platform::RealtimeValue(std::string(PhotonKeys::PLAYER_HP)),
                  platform::RealtimeValue(static_cast<int32_t>(frameNumber % 100)));
      others[i]->LocalPlayer()->SetCustomProperties(changes);
    }
    battle.ServiceOthers();
    const double start = ThreadCpuSeconds();
    ownFrame = true;
    world.Step();
    ownFrame = false;
    state.SetIterationTime(ThreadCpuSeconds() - start);
  }
  Events::onPlayerPropertiesChange.Remove(ListenerKey::Slot(&notices, 0));
  if (!BattleController::IsBattleActive()) state.SkipWithError("the match ended during the run");
  state.counters["notices_per_s"] = static_cast<double>(notices) * 60.0 / static_cast<double>(state.iterations());
  state.counters["avatars"] = static_cast<double>(PlayerManager_2::All().size());
  state.counters["cameras"] = static_cast<double>(platform::Camera::AllCameras().size());
  state.counters["streaming"] = static_cast<double>(TeamBattle::RemoteCopies(true));
  state.counters["players"] = players;
}
BENCHMARK(BM_TeamBattleFrame)->ArgName("players")->Arg(4)->Arg(8)->Arg(16)->Arg(32)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
