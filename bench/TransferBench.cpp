// Client CPU per queued write: 1,000 postponed writes queued in one frame and sent one at a
// time to the in-process game-server peer. CPU time is the main thread's (the peer answers on
// its own threads); frames are unpaced, with a short sleep while a reply is on its way.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "core/CoreReset.h"
#include "peers/gameserver/GameServerPeer.h"
#include "platform/engine/TestWorld.h"
#include "platform/http/Http.h"
#include "platform/log/Log.h"
#include "platform/runtime/PlatformRuntime.h"
#include "server/TransferController.h"

namespace {

constexpr int writesPerRun = 1000;

size_t Delivered(const peers::GameServerPeer& peer) { return peer.RecordedForms().size(); }

void QueuedWrites(benchmark::State& state) {
  platform::PlatformRuntime::Reset();
  std::optional<platform::TestWorld> world(std::in_place);
  platform::PlatformRuntime::Wire();
  CoreReset::ResetAll();
  peers::GameServerPeer peer;
  if (!peer.Start()) {
    state.SkipWithError("the peer did not start");
    return;
  }
  auto transfer = TransferController::Instance();
  const std::string url = peer.BaseUrl() + "api/write";

  int64_t frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < writesPerRun; ++i) {
      transfer->EnqueueTask(DAL::Transport::DataTransportTask({{"val", std::to_string(i)},
                                                               {"data", R"({"Coins":100,"Gems":5})"},
                                                               {"token", "bench-token"},
                                                               {"userId", "42"}},
                                                              url),
                            nullptr, nullptr);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // Counting the peer's forms is its work, not the client's: the check runs once the queue is empty.
    while ((transfer->QueuedCount() > 0 || platform::SharedHttpClient().InFlight() > 0) &&
           std::chrono::steady_clock::now() < deadline) {
      world->Step();
      ++frames;
      if (platform::SharedHttpClient().InFlight() > 0) std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    state.PauseTiming();
    if (Delivered(peer) != writesPerRun) state.SkipWithError("not every write arrived");
    peer.ClearRecordedForms();
    state.ResumeTiming();
  }
  state.counters["frames_per_request"] =
      benchmark::Counter(static_cast<double>(frames) / writesPerRun, benchmark::Counter::kAvgIterations);
  state.counters["cpu_per_request"] =
      benchmark::Counter(writesPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);

  CoreReset::ResetAll();
  platform::PlatformRuntime::Reset();
  peer.Stop();
  world.reset();
}

BENCHMARK(QueuedWrites)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
