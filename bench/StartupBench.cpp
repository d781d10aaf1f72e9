// The whole start-up of the main job against its embedded peers, from the start scene to a
// settled garage: frames taken (in all, and up to the garage's first frame; a run ends 60 quiet
// frames into the garage), main-thread CPU per frame, and the heaviest frame with what it was
// doing. Unpaced frames; a frame waits briefly while a loopback reply is on its way, so the
// frame count is what the start-up needs, not how fast the machine spins.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

#include "app/ClientRuntime.h"

namespace {

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

ClientRunSummary RunOnce(const std::filesystem::path& dir) {
  NullBuffer buffer;
  std::ostream out(&buffer);
  ClientOptions options;
  options.unpaced = true;
  options.dataDir = dir.string();
  ClientRuntime runtime(options, out);
  runtime.Run();
  return runtime.Summary();
}

void Report(benchmark::State& state, const ClientRunSummary& run, double frames, double cpu) {
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["cpu_us_per_frame"] = benchmark::Counter(cpu * 1e6 / frames);
  state.counters["garage_frame"] = static_cast<double>(run.garageFrame);
  state.counters["heaviest_frame_ms"] = run.heaviestFrameCpuSeconds * 1e3;
  state.SetLabel("heaviest: frame " + std::to_string(run.heaviestFrame) + ", " + run.heaviestFrameWork);
}

// A new player: every step, the three answers through the UI, the garage.
void NewPlayerStartup(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "client_bench_startup_new";
  double frames = 0, cpu = 0;
  ClientRunSummary last;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
    last = RunOnce(dir);
    if (!last.reachedGarage) state.SkipWithError("the garage was not reached");
    frames += static_cast<double>(last.frames);
    cpu += last.cpuSecondsPerFrame * static_cast<double>(last.frames);
  }
  Report(state, last, frames, cpu);
  std::filesystem::remove_all(dir);
}

// A returning player: the same data folder a second time.
void ReturningPlayerStartup(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "client_bench_startup_returning";
  std::filesystem::remove_all(dir);
  RunOnce(dir);
  double frames = 0, cpu = 0;
  ClientRunSummary last;
  for (auto _ : state) {
    last = RunOnce(dir);
    if (!last.reachedGarage) state.SkipWithError("the garage was not reached");
    frames += static_cast<double>(last.frames);
    cpu += last.cpuSecondsPerFrame * static_cast<double>(last.frames);
  }
  Report(state, last, frames, cpu);
  std::filesystem::remove_all(dir);
}

BENCHMARK(NewPlayerStartup)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReturningPlayerStartup)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
