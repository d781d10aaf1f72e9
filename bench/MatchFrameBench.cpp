// One client's frame in a 16-player online deathmatch on "Wonderful_House": its own avatar,
// 15 remote avatars streaming at the default send rate through the in-process room server,
// the battle HUD, the deathmatch's match controller with its clock, and about 200 player
// property changes a second from the other players (health, kills), each fanned out to the
// match controller's player list. Frames are paced at 60 per second of real time so that the
// streams arrive as in play; only the client's own frame is timed, as main-thread CPU.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "core/ConfigLoader.h"
#include "core/CoreReset.h"
#include "core/Events.h"
#include "match/BattleController.h"
#include "match/BaseMatchController.h"
#include "peers/realtime/RoomServerPeer.h"
#include "platform/engine/TestWorld.h"
#include "platform/maps/MapLoader.h"
#include "platform/realtime/Realtime.h"
#include "platform/runtime/PlatformRuntime.h"
#include "rooms/AvatarState.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"
#include "rooms/PlayerManager_2.h"
#include "rooms/PlayerTemplate.h"
#include "ui/InterfaceController.h"

namespace {

using Clock = std::chrono::steady_clock;

// The stand-in avatar of another player: it walks a circle and writes the avatar stream.
class MatchCircleWalker : public platform::NetworkBehaviour {
 public:
  MatchCircleWalker() = default;
  MatchCircleWalker(const MatchCircleWalker& other) : NetworkBehaviour(other) {}
  float phase = 0.0f;

 protected:
  void Awake() override { ObserveState(); }
  void OnSerializeView(platform::StateStream& stream, const platform::MessageInfo&) override {
    if (!stream.IsWriting()) return;
    phase += 0.05f;
    AvatarState state;
    state.position = GetTransform().Position() + glm::vec3(std::cos(phase) * 3.0f, 0.0f, std::sin(phase) * 3.0f);
    state.yaw10 = AvatarState::PackYaw(phase * 57.3f);
    state.moveZ = 200;
    state.speed10 = 40;
    state.Write(stream);
  }
};

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool PumpMatch(platform::TestWorld& world, std::vector<std::shared_ptr<platform::RealtimeClient>>& others,
          const std::function<bool()>& done) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    world.Step();
    for (auto& client : others) client->Service();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

void BM_DeathmatchFrameWith15PlayersAndPropertyChanges(benchmark::State& state) {
  CoreReset::ResetAll();
  platform::TestWorld world;
  platform::ResetSharedRealtime();
  platform::PlatformRuntime::Wire();
  peers::RoomServerPeer server;
  if (!server.Start()) {
    state.SkipWithError("room server did not start");
    return;
  }
  const auto port = static_cast<uint16_t>(server.Port());
  PlayerTemplate::Register();
  ModeController::SetModeGame(GameMode::Death_Match);
  // A clock longer than the run and no early end by a kill lead.
  ConfigLoader::ConfigData()["TimeMatch5"] = "3600";
  ConfigLoader::ConfigData()["KillsDifferenceForEndMatch"] = "1000";
  ConfigLoader::ConfigData()["ExpForKillPlayer5"] = "10";
  platform::MapLoader::Load("Wonderful_House");

  // The light template the other players' clients build every avatar from.
  platform::GameObject* light = platform::GameObject::Create("LightPlayer");
  light->AddComponent<platform::NetworkView>();
  light->AddComponent<MatchCircleWalker>();

  std::vector<std::shared_ptr<platform::RealtimeClient>> others;
  platform::RealtimeClient& self = platform::SharedRealtime();
  self.SetServer("127.0.0.1", port);
  self.SetAuthUserId("self");
  self.Connect("1.0");
  platform::RoomOptions options;
  options.maxPlayers = 16;
  bool ok = PumpMatch(world, others, [&] { return self.InLobby(); }) && self.CreateRoom("Bench", options) &&
            PumpMatch(world, others, [&] { return self.InRoom(); });
  for (int i = 0; ok && i < 15; ++i) {
    auto client = platform::RealtimeClient::Create();
    client->SetAuthUserId("other" + std::to_string(i));
    client->RegisterTemplate("Player", *light);
    others.push_back(client);
    ok = client->Connect("127.0.0.1", port, "1.0") && PumpMatch(world, others, [&] { return client->InLobby(); }) &&
         client->JoinRoom("Bench") && PumpMatch(world, others, [&] { return client->InRoom(); });
    if (ok) {
      const float angle = static_cast<float>(i) * 0.4f;
      ok = client->Instantiate("Player", glm::vec3(std::cos(angle) * 8.0f, 0.5f, std::sin(angle) * 8.0f),
                               glm::quat(1, 0, 0, 0)) != nullptr;
    }
  }
  ok = ok && self.Instantiate("Player", glm::vec3(0.0f, 0.5f, 0.0f), glm::quat(1, 0, 0, 0)) != nullptr;
  // Every remote copy on the own client exists and has had its first update.
  ok = ok && PumpMatch(world, others, [&] {
         int copies = 0;
         for (PlayerManager_2* avatar : PlayerManager_2::All()) {
           const platform::NetworkView* view = avatar->View();
           copies += view && view->Client() == platform::SharedRealtimePtr() && !view->IsMine() &&
                     avatar->currentPacketTime > 0.0;
         }
         return copies == 15;
       });
  // The battle scene's HUD root and match controller, as the battle scene places them.
  platform::GameObject* hud = platform::GameObject::Create(InterfaceController::HudName);
  hud->AddComponent<InterfaceController>();
  platform::GameObject* battle = platform::GameObject::Create("BattleController");
  battle->AddComponent<BattleController>()->_interfaceContainer = &hud->GetTransform();
  ok = ok && PumpMatch(world, others, [] { return BattleController::IsBattleActive(); });
  if (!ok) {
    state.SkipWithError("the room did not fill or the match did not start");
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
  for (auto _ : state) {
    next += frame;
    std::this_thread::sleep_until(next);
    // Two of every nine players change a property each frame: 15 x 2 / 9 x 60 = 200 a second.
    ++frameNumber;
    for (size_t i = 0; i < others.size(); ++i) {
      if ((frameNumber + static_cast<long long>(i)) % 9 >= 2) continue;
      platform::RealtimeTable changes;
      changes.Set(platform::RealtimeValue(std::string(PhotonKeys::PLAYER_HP)), platform::RealtimeValue(static_cast<int32_t>(frameNumber % 100)));
      others[i]->LocalPlayer()->SetCustomProperties(changes);
    }
    for (auto& client : others) client->Service();
    // The client's main-thread CPU for the frame (the peer and the other clients run apart).
    const double start = ThreadCpuSeconds();
    ownFrame = true;
    world.Step();
    ownFrame = false;
    state.SetIterationTime(ThreadCpuSeconds() - start);
  }
  Events::onPlayerPropertiesChange.Remove(ListenerKey::Slot(&notices, 0));
  if (!BattleController::IsBattleActive()) state.SkipWithError("the match ended during the run");
  // Notices that reached the match in a second of play (60 frames).
  state.counters["notices_per_s"] = static_cast<double>(notices) * 60.0 / static_cast<double>(state.iterations());
  state.counters["avatars"] = static_cast<double>(PlayerManager_2::All().size());
  state.counters["players"] = static_cast<double>(BattleController::GetPlayerList(false).size());
  others.clear();
  platform::ResetSharedRealtime();
  server.Stop();
  CoreReset::ResetAll();
}
BENCHMARK(BM_DeathmatchFrameWith15PlayersAndPropertyChanges)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
