// One client's frame in a 16-player match on "Wonderful_House": its own avatar (motor,
// capsule and physics on the map's colliders) and 15 remote avatars whose owners stream at
// the default send rate (20 Hz) through the in-process room server. Frames are paced at
// 60 per second of real time so that the streams arrive as they would in play; only the
// client's own frame (servicing its connection, the stream reads, every avatar's fixed
// step, smoothing and animation) is timed. The other players are raw clients in this
// process, serviced outside the timed part; their avatars are light stand-ins that only
// write the stream.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "bench/RoomBenchSupport.h"
#include "core/CoreReset.h"
#include "platform/engine/TestWorld.h"
#include "platform/maps/MapLoader.h"
#include "rooms/PlayerManager_2.h"

namespace {

using room_bench::Clock;

void BM_OwnFrameWith15StreamingAvatars(benchmark::State& state) {
  CoreReset::ResetAll();
  platform::TestWorld world;
  room_bench::SixteenPlayerRoom room(world);
  if (!room.Start()) {
    state.SkipWithError("room server did not start");
    return;
  }
  platform::MapLoader::Load("Wonderful_House");
  if (!room.Fill()) {
    state.SkipWithError("the room did not fill");
    return;
  }

  const auto frame = std::chrono::microseconds(16667);
  auto next = Clock::now();
  for (auto _ : state) {
    next += frame;
    std::this_thread::sleep_until(next);
    room.ServiceOthers();
    const auto start = Clock::now();
    world.Step();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  state.counters["avatars"] = static_cast<double>(PlayerManager_2::All().size());
}
BENCHMARK(BM_OwnFrameWith15StreamingAvatars)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
