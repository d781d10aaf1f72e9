// Task scheduling at scale: many short tasks, many waiting ones.
#include <benchmark/benchmark.h>

#include "platform/engine/TestWorld.h"
#include "platform/object/GameObject.h"
#include "platform/task/Task.h"

namespace {

using namespace platform;

class Host : public Component {};

Task OneFrame(int& finished) {
  co_await nullptr;
  ++finished;
}

// Starting 100,000 tasks that each wait one frame, and the frame that finishes them all.
void BM_StartAndFinish100kShortTasks(benchmark::State& state) {
  TestWorld world;
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  int finished = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) host->StartTask(OneFrame(finished));
    world.Step();
  }
  if (finished != 100000 * static_cast<int>(state.iterations())) state.SkipWithError("tasks did not finish");
}
BENCHMARK(BM_StartAndFinish100kShortTasks)->Unit(benchmark::kMillisecond);

Task EveryFrame() {
  for (;;) co_await nullptr;
}
Task Timed(float seconds) {
  for (;;) co_await WaitForSeconds(seconds);
}

// A frame with 10,000 tasks resumed every frame (the worst case of waiting).
void BM_FrameWith10kTasksResumedEachFrame(benchmark::State& state) {
  TestWorld world;
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  for (int i = 0; i < 10000; ++i) host->StartTask(EveryFrame());
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameWith10kTasksResumedEachFrame)->Unit(benchmark::kMicrosecond);

// A frame with 10,000 tasks on timers of 0.5..5 s: only the due ones are touched.
void BM_FrameWith10kTimedTasks(benchmark::State& state) {
  TestWorld world;
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  for (int i = 0; i < 10000; ++i) host->StartTask(Timed(0.5f + static_cast<float>(i % 10) * 0.5f));
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameWith10kTimedTasks)->Unit(benchmark::kMicrosecond);

}  // namespace
