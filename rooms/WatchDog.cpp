#include "rooms/WatchDog.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/log/Log.h"
#include "platform/realtime/Realtime.h"

namespace {

struct State {
  std::mutex mutex;
  std::condition_variable wake;
  bool isActiv = false;
  float timeWatch = 0.0f;
  int timeCurrent = 0;
  uint64_t generation = 0;  // bumped by every arm, so a waiting countdown restarts its second
  bool threadRunning = false;
  bool shutdown = false;
  bool manualTicks = false;
  int pendingTicks = 0;
  int threadsStarted = 0;
  std::thread thread;
};

State& S() {
  static State state;
  return state;
}

// One second of the countdown, started afresh whenever the watch is re-armed (its count is
// then 0 again); a disarm is noticed at the end of the second. False when the thread must
// end at once (reset).
bool WaitOneSecond(State& s, std::unique_lock<std::mutex>& lock) {
  for (;;) {
    const uint64_t generation = s.generation;
    auto rearmed = [&] { return s.generation != generation && s.isActiv; };
    if (s.manualTicks) {
      s.wake.wait(lock, [&] { return s.shutdown || s.pendingTicks > 0 || rearmed(); });
    } else {
      s.wake.wait_for(lock, std::chrono::seconds(1), [&] { return s.shutdown || rearmed(); });
    }
    if (s.shutdown) return false;
    if (rearmed()) continue;
    if (s.manualTicks) {
      if (s.pendingTicks == 0) continue;
      --s.pendingTicks;
    }
    return true;
  }
}

void Countdown() {
  State& s = S();
  std::unique_lock lock(s.mutex);
  try {
    int count = s.timeCurrent;
    while (s.timeWatch > static_cast<float>(count)) {
      if (!WaitOneSecond(s, lock)) {
        s.threadRunning = false;
        s.wake.notify_all();
        return;
      }
      platform::Log::Info("WatchDog isActiv{} {}/{}", s.isActiv, s.timeCurrent, s.timeWatch);
      if (!s.isActiv) {
        s.threadRunning = false;
        platform::Log::Info("WatchDog Остановлен ");
        s.wake.notify_all();
        return;
      }
      ++s.timeCurrent;
      count = s.timeCurrent;
      s.wake.notify_all();
    }
  } catch (const std::exception& e) {
    platform::Log::Error("WatchDog  JobError ex:{}", e.what());
  }
  platform::Log::Info("WatchDog Финишировал");
  s.threadRunning = false;
  WatchDog::isDisconnect = true;
  s.isActiv = false;
  // Callable from any thread: the next frame's service step disconnects.
  platform::SharedRealtime().Disconnect();
  s.wake.notify_all();
}

}  // namespace

void WatchDog::Start(float seconds) {
  State& s = S();
  std::thread finished;
  {
    std::lock_guard lock(s.mutex);
    platform::Log::Info("WatchDog Start time: {} isActiv: {}  oldThreadExist:{}", seconds, s.isActiv,
                        s.threadRunning);
    if (!platform::SharedRealtime().IsConnected() || s.isActiv) return;
    s.isActiv = true;
    s.timeWatch = seconds;
    s.timeCurrent = 0;
    ++s.generation;
    if (!s.threadRunning) {
      // A thread that has ended (it cleared threadRunning under this lock) is joined below.
      finished = std::move(s.thread);
      s.threadRunning = true;
      ++s.threadsStarted;
      s.thread = std::thread(Countdown);
    }
    s.wake.notify_all();
  }
  if (finished.joinable()) finished.join();
  platform::Log::Info("WatchDog Стартовал");
}

void WatchDog::Stop() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  platform::Log::Info("WatchDog Stop timeCurrent:{} / {}", s.timeCurrent, s.timeWatch);
  s.isActiv = false;
  s.wake.notify_all();
}

bool WatchDog::IsActive() {
  std::lock_guard lock(S().mutex);
  return S().isActiv;
}

bool WatchDog::ThreadExists() {
  std::lock_guard lock(S().mutex);
  return S().threadRunning;
}

int WatchDog::TimeCurrent() {
  std::lock_guard lock(S().mutex);
  return S().timeCurrent;
}

int WatchDog::ThreadsStarted() {
  std::lock_guard lock(S().mutex);
  return S().threadsStarted;
}

void WatchDog::UseManualTicks(bool manual) {
  std::lock_guard lock(S().mutex);
  S().manualTicks = manual;
}

void WatchDog::Tick(int seconds) {
  State& s = S();
  std::unique_lock lock(s.mutex);
  for (int i = 0; i < seconds && s.threadRunning; ++i) {
    s.pendingTicks = 1;
    s.wake.notify_all();
    // The countdown takes the tick and handles it under the lock before this wakes.
    s.wake.wait(lock, [&] { return s.pendingTicks == 0 || !s.threadRunning; });
  }
  s.pendingTicks = 0;
}

void WatchDog::ResetForTests() {
  State& s = S();
  std::thread thread;
  {
    std::lock_guard lock(s.mutex);
    s.shutdown = true;
    s.wake.notify_all();
    thread = std::move(s.thread);
  }
  if (thread.joinable()) thread.join();
  std::lock_guard lock(s.mutex);
  s.shutdown = false;
  s.isActiv = false;
  s.timeWatch = 0.0f;
  s.timeCurrent = 0;
  s.threadRunning = false;
  s.manualTicks = false;
  s.pendingTicks = 0;
  s.threadsStarted = 0;
  isDisconnect = false;
}
