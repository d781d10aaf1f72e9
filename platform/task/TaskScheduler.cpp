/*
 * Keeps a pooled TaskState for each started task and resumes it when its wait is over. A wait puts
 * the record in a phase list, a timer heap or another task's waiters. Each wait gets a new serial,
 * and an entry counts only while its record still carries that serial, so stopping a task need not
 * search the lists. Resume runs the coroutine until it suspends; Finish frees it, recycles the
 * record and wakes the tasks that awaited it.
 */
#include "platform/task/TaskScheduler.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <queue>
#include <vector>

#include "platform/log/Log.h"
#include "platform/task/Task.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

struct Parked {
  TaskState* state;
  uint64_t waitSerial;
  int64_t frame;  // frame in which the wait began
};

struct Timer {
  double deadline;
  uint64_t waitSerial;  // also orders equal deadlines by arrival
  TaskState* state;
  // With std::greater the priority queue becomes a min-heap: the earliest deadline is on top, and
  // of equal deadlines the wait that began first.
  bool operator>(const Timer& other) const {
    return deadline != other.deadline ? deadline > other.deadline : waitSerial > other.waitSerial;
  }
};

class TimerHeap {
 public:
  void Push(const Timer& timer) { heap_.push(timer); }
  bool Empty() const { return heap_.empty(); }
  const Timer& Top() const { return heap_.top(); }
  void Pop() { heap_.pop(); }
  size_t Size() const { return heap_.size(); }
  // Drops the entries of waits that are over, once they outnumber the live ones.
  void NoteStale() {
    // With 200 entries the rebuild comes at the 101st stale one (202 > 200); with 100 entries the
    // floor of 64 delays it to the 65th.
    if (++stale_ > 64 && stale_ * 2 > heap_.size()) Compact();
  }
  void Clear() { heap_ = {}; stale_ = 0; }

 private:
  void Compact();
  std::priority_queue<Timer, std::vector<Timer>, std::greater<Timer>> heap_;
  size_t stale_ = 0;
};

// A free record has serial 0, and Resume zeroes waitSerial, so entries of stopped or already
// resumed waits fail here. Records are recycled but never deleted, so an old entry's pointer can
// still be read.
bool IsCurrent(const TaskState* state, uint64_t waitSerial) {
  return state->serial != 0 && state->waitSerial == waitSerial;
}

void TimerHeap::Compact() {
  std::vector<Timer> live;
  while (!heap_.empty()) {
    if (IsCurrent(heap_.top().state, heap_.top().waitSerial)) live.push_back(heap_.top());
    heap_.pop();
  }
  heap_ = decltype(heap_)(std::greater<Timer>(), std::move(live));
  stale_ = 0;
}

struct SchedulerState {
  std::vector<std::unique_ptr<TaskState>> pool;
  std::vector<TaskState*> free;
  // Starts at 1 because 0 means no task or no wait. Task and wait serials both come from this
  // counter, so a recycled record cannot match an old handle or entry.
  uint64_t nextSerial = 1;
  size_t running = 0;
  std::vector<Parked> nextFrame, endOfFrame, fixedStep, polled, batch;
  TimerHeap gameTimers, realTimers;
};

// Never destroyed: hosts that die during static destruction still find it.
SchedulerState& S() {
  static auto* state = new SchedulerState;
  return *state;
}

TaskState* Acquire() {
  auto& s = S();
  if (s.free.empty()) {
    s.pool.push_back(std::make_unique<TaskState>());
    return s.pool.back().get();
  }
  TaskState* state = s.free.back();
  s.free.pop_back();
  return state;
}

void Unlink(TaskState* state);
void Finish(TaskState* state);

void Resume(TaskState* state) {
  // Cleared before the coroutine runs: the old entry becomes stale, and Finish will not count a
  // timer that has already been popped.
  state->wait = TaskWait::None;
  state->waitSerial = 0;
  // Tells Stop that the frame is executing and must not be destroyed until this call returns.
  ++state->running;
  state->resumePoint.resume();
  --state->running;
  if (state->running == 0 && (state->root.done() || state->failed || state->stopRequested)) Finish(state);
}

void Fail(TaskState* state, const char* what) {
  Log::Error("Task ended by an exception in its wait condition: {}", what);
  state->failed = true;
  Finish(state);
}

// The end of a task: frames freed, record returned, awaiters resumed.
void Finish(TaskState* state) {
  auto& s = S();
  Unlink(state);
  if (state->wait == TaskWait::GameTime) s.gameTimers.NoteStale();
  if (state->wait == TaskWait::RealTime) s.realTimers.NoteStale();
  // Taken out before the record is reset and freed: root.destroy() below may start a task that
  // gets this very record.
  std::vector<TaskWaiter> waiters = std::move(state->waiters);
  std::coroutine_handle<> root = state->root;
  *state = TaskState{};
  s.free.push_back(state);
  --s.running;
  if (root) root.destroy();  // frame destructors may start or stop other tasks
  for (const TaskWaiter& w : waiters) {
    if (IsCurrent(w.state, w.waitSerial)) Resume(w.state);
  }
}

void Park(TaskState* state, TaskWait kind, std::vector<Parked>& list) {
  state->wait = kind;
  state->waitSerial = S().nextSerial++;
  list.push_back({state, state->waitSerial, Time::FrameCount()});
}

// Resumes every entry of `list` parked before this phase; later arrivals wait for the next.
template <typename Keep>
void ResumeList(std::vector<Parked>& list, Keep keep) {
  auto& batch = S().batch;
  std::vector<Parked> current;
  // The entries are walked in a local vector because a resumed task may park in the list again,
  // which could reallocate it under the loop.
  current.swap(list);
  list.swap(batch);  // reuse the spare buffer for arrivals
  list.clear();
  for (const Parked& parked : current) {
    if (!IsCurrent(parked.state, parked.waitSerial)) continue;
    if (keep(parked))
      list.push_back(parked);
    else
      Resume(parked.state);
  }
  current.clear();
  batch.swap(current);
}

// Waits are given in float seconds: a microsecond of slack keeps 5 x 0.02 s frames from
// missing a 0.1 s wait by rounding.
constexpr double kTimeSlack = 1e-6;

void ResumeTimers(TimerHeap& heap, double now) {
  while (!heap.Empty() && heap.Top().deadline <= now + kTimeSlack) {
    Timer timer = heap.Top();
    heap.Pop();
    if (IsCurrent(timer.state, timer.waitSerial)) Resume(timer.state);
  }
}

}  // namespace

TaskHandle TaskScheduler::Start(Task task, TaskHost* host) {
  Task::Handle handle = task.Release();
  if (!handle) return {};
  auto& s = S();
  TaskState* state = Acquire();
  state->serial = s.nextSerial++;
  state->root = handle;
  state->resumePoint = handle;
  state->host = host;
  handle.promise().state = state;
  ++s.running;
  // Built before Resume: a task that never waits finishes inside it, and the record's serial is
  // then 0 or belongs to another task.
  TaskHandle result(state, state->serial);
  if (host) TaskHost::Link(*host, state);
  Resume(state);
  return result;
}

void TaskScheduler::Stop(const TaskHandle& task) {
  TaskState* state = task.State();
  if (!state) return;
  // Done even for a task on the stack, so its host may be destroyed before the task unwinds. The
  // Unlink in Finish then finds no host and does nothing.
  Unlink(state);
  if (state->running > 0) {
    state->stopRequested = true;  // it is on the stack: ends when its resumption returns
    return;
  }
  Finish(state);
}

size_t TaskScheduler::RunningCount() { return S().running; }

void TaskScheduler::ResumeFixedStep() {
  ResumeList(S().fixedStep, [](const Parked&) { return false; });
}

void TaskScheduler::ResumeAfterUpdate() {
  auto& s = S();
  const int64_t frame = Time::FrameCount();
  // A wait begun in frame 10 is kept while the count is 10 and resumes at 11.
  ResumeList(s.nextFrame, [frame](const Parked& p) { return p.frame >= frame; });
  ResumeTimers(s.gameTimers, Time::GameTimeAsDouble());
  ResumeTimers(s.realTimers, Time::RealtimeSinceStartupAsDouble());
  // Polls come last, so a condition that a task began to wait for earlier in this call is already
  // tested in this frame.
  ResumeList(s.polled, [](const Parked& p) {
    bool over = false;
    try {
      over = p.state->poll(p.state->pollTarget);
    } catch (const std::exception& e) {
      Fail(p.state, e.what());
      return true;  // no longer current: dropped on the next pass
    } catch (...) {
      Fail(p.state, "unknown exception");
      return true;
    }
    return !over;
  });
}

void TaskScheduler::ResumeEndOfFrame() {
  ResumeList(S().endOfFrame, [](const Parked&) { return false; });
}

// nextSerial keeps counting across a reset, so a handle from before it cannot match a later task.
void TaskScheduler::Reset() {
  auto& s = S();
  // Nothing resumes during a reset: awaiters are dropped before their tasks end.
  for (auto& state : s.pool) state->waiters.clear();
  for (auto& state : s.pool) {
    if (state->serial != 0 && state->running == 0) Stop(TaskHandle(state.get(), state->serial));
  }
  s.nextFrame.clear();
  s.endOfFrame.clear();
  s.fixedStep.clear();
  s.polled.clear();
  s.gameTimers.Clear();
  s.realTimers.Clear();
}

void TaskScheduler::Park(TaskState* state, TaskWait kind, double seconds) {
  // The coroutine then suspends without being parked anywhere, and Resume finishes it on return.
  if (state->stopRequested) return;
  auto& s = S();
  switch (kind) {
    case TaskWait::EndOfFrame:
      ::platform::Park(state, kind, s.endOfFrame);
      return;
    case TaskWait::FixedStep:
      ::platform::Park(state, kind, s.fixedStep);
      return;
    case TaskWait::GameTime:
    case TaskWait::RealTime:
      if (seconds > 0) {
        state->wait = kind;
        state->waitSerial = s.nextSerial++;
        const bool game = kind == TaskWait::GameTime;
        const double now = game ? Time::GameTimeAsDouble() : Time::RealtimeSinceStartupAsDouble();
        (game ? s.gameTimers : s.realTimers).Push({now + seconds, state->waitSerial, state});
        return;
      }
      [[fallthrough]];  // no positive time (or NaN): one frame
    default:
      ::platform::Park(state, TaskWait::NextFrame, s.nextFrame);
  }
}

void TaskScheduler::ParkOnPoll(TaskState* state, TaskPoll poll, const void* target) {
  if (state->stopRequested) return;
  state->poll = poll;
  // Only the pointer is kept, so the target must stay alive until the wait ends.
  state->pollTarget = target;
  ::platform::Park(state, TaskWait::Poll, S().polled);
}

void TaskScheduler::ParkOnTask(TaskState* state, const TaskHandle& awaited) {
  if (state->stopRequested) return;
  TaskState* other = awaited.State();
  if (other == state) {
    Log::Error("A task cannot wait for its own end; it goes on next frame");
    ::platform::Park(state, TaskWait::NextFrame, S().nextFrame);
    return;
  }
  state->wait = TaskWait::Task;
  state->waitSerial = S().nextSerial++;
  if (other) {
    // Finish wakes the waiter whether the other task completes, fails or is stopped.
    other->waiters.push_back({state, state->waitSerial});
  } else {
    ::platform::Park(state, TaskWait::NextFrame, S().nextFrame);  // ended meanwhile
  }
}

namespace {
void Unlink(TaskState* state) {
  if (state->host) TaskHost::Unlink(*state->host, state);
  state->host = nullptr;
}
}  // namespace

}  // namespace platform
