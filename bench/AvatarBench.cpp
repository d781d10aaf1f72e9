// One client's frame in a 16-player match on "Wonderful_House": its own avatar (motor,
// capsule and physics on the map's colliders) and 15 remote avatars whose owners stream at
// the default send rate (20 Hz) through the in-process room server. Frames are paced at
// 60 per second of real time so that the streams arrive as they would in play; only the
// client's own frame (servicing its connection, the stream reads, every avatar's fixed
// step, smoothing and animation) is timed. The other players are raw clients in this
// process, serviced outside the timed part; their avatars are light stand-ins that only
// write the stream.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "bench/RoomBenchSupport.h"
#include "core/CoreReset.h"
#include "platform/engine/TestWorld.h"
#include "platform/maps/MapLoader.h"
#include "rooms/PlayerManager_2.h"

namespace {

using room_bench::Clock;

// The room filled on "Wonderful_House"; false, with the benchmark skipped, when it is not.
bool FillOnTheMap(benchmark::State& state, room_bench::SixteenPlayerRoom& room) {
  if (!room.Start()) {
    state.SkipWithError("room server did not start");
    return false;
  }
  platform::MapLoader::Load("Wonderful_House");
  if (!room.Fill()) {
    state.SkipWithError("the room did not fill");
    return false;
  }
  return true;
}

// One own frame at the next 60th of a second of real time, after the other clients' service;
// returns the frame's seconds.
double PacedOwnFrame(platform::TestWorld& world, room_bench::SixteenPlayerRoom& room, Clock::time_point& next) {
  next += std::chrono::microseconds(16667);
  std::this_thread::sleep_until(next);
  room.ServiceOthers();
  const auto start = Clock::now();
  world.Step();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_OwnFrameWith15StreamingAvatars(benchmark::State& state) {
  CoreReset::ResetAll();
  platform::TestWorld world;
  room_bench::SixteenPlayerRoom room(world);
  if (!FillOnTheMap(state, room)) return;
  auto next = Clock::now();
  for (auto _ : state) state.SetIterationTime(PacedOwnFrame(world, room, next));
  state.counters["avatars"] = static_cast<double>(PlayerManager_2::All().size());
}
BENCHMARK(BM_OwnFrameWith15StreamingAvatars)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

// The same room while one of the others floods it with avatars: 200 "Player" instantiations a
// frame, each destroyed at once, as fast as a hostile client can send them. The room server
// lets a member make 20 at once and then 60 a second, so that much reaches the victim, which
// builds each as the game's avatar. Timed: the victim's frame; reported beside it the worst
// frame and the avatars the victim held at most.
void BM_OwnFrameUnderAnAvatarFlood(benchmark::State& state) {
  CoreReset::ResetAll();
  platform::TestWorld world;
  room_bench::SixteenPlayerRoom room(world);
  if (!FillOnTheMap(state, room)) return;
  const std::shared_ptr<platform::RealtimeClient>& hostile = room.Others().front();
  auto next = Clock::now();
  double worst = 0.0;
  size_t most = 0;
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) {
      if (platform::GameObject* made = hostile->Instantiate("Player", glm::vec3(0.0f, 0.5f, 0.0f), glm::quat(1, 0, 0, 0)))
        hostile->Destroy(made);
    }
    const double seconds = PacedOwnFrame(world, room, next);
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
    most = std::max(most, PlayerManager_2::All().size());
  }
  state.counters["worst_ms"] = worst * 1000.0;
  state.counters["avatars_at_most"] = static_cast<double>(most);
}
BENCHMARK(BM_OwnFrameUnderAnAvatarFlood)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
