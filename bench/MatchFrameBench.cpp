// One client's frame in a 16-player online deathmatch on "Wonderful_House": its own avatar,
// 15 remote avatars streaming at the default send rate through the in-process room server,
// the battle HUD, the deathmatch's match controller with its clock, and about 200 player
// property changes a second from the other players (health, kills), each fanned out to the
// match controller's player list. Frames are paced at 60 per second of real time so that the
// streams arrive as in play; only the client's own frame is timed, as main-thread CPU.
#include <benchmark/benchmark.h>

#include <any>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/RoomBenchSupport.h"
#include "core/ConfigLoader.h"
#include "core/CoreReset.h"
#include "core/Events.h"
#include "match/BattleController.h"
#include "platform/engine/TestWorld.h"
#include "platform/maps/MapLoader.h"
#include "platform/realtime/Realtime.h"
#include "platform/time/ThreadCpuTime.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"
#include "rooms/PlayerManager_2.h"
#include "ui/InterfaceController.h"

namespace {

using room_bench::Clock;

using platform::ThreadCpuSeconds;

void BM_DeathmatchFrameWith15PlayersAndPropertyChanges(benchmark::State& state) {
  CoreReset::ResetAll();
  platform::TestWorld world;
  room_bench::SixteenPlayerRoom room(world);
  if (!room.Start()) {
    state.SkipWithError("room server did not start");
    return;
  }
  ModeController::SetModeGame(GameMode::Death_Match);
  // A clock longer than the run and no early end by a kill lead.
  ConfigLoader::ConfigData()["TimeMatch5"] = "3600";
  ConfigLoader::ConfigData()["KillsDifferenceForEndMatch"] = "1000";
  ConfigLoader::ConfigData()["ExpForKillPlayer5"] = "10";
  platform::MapLoader::Load("Wonderful_House");
  bool ok = room.Fill();
  // The battle scene's HUD root and match controller, as the battle scene places them.
  platform::GameObject* hud = platform::GameObject::Create(InterfaceController::HudName);
  hud->AddComponent<InterfaceController>();
  platform::GameObject* battle = platform::GameObject::Create("BattleController");
  battle->AddComponent<BattleController>()->_interfaceContainer = &hud->GetTransform();
  ok = ok && room.Pump([] { return BattleController::IsBattleActive(); });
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
  const auto& others = room.Others();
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
    room.ServiceOthers();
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
}
BENCHMARK(BM_DeathmatchFrameWith15PlayersAndPropertyChanges)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
