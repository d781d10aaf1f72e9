// Tasks driven through the scheduler's frame phases, as the frame loop runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/task/Task.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

using Log_ = std::vector<std::string>;

// Drives the scheduler by hand on a clock that moves only when a test says so, which makes the
// time at each resume exact. Scheduler and Time are global, so they are reset before and after
// each test.
class TaskTest : public ::testing::Test {
 protected:
  // The clock is installed after the resets so that neither can undo it.
  TaskTest() : clock(std::make_shared<ManualClock>()) {
    TaskScheduler::Reset();
    Time::Reset();
    Time::SetClock(clock);
  }
  ~TaskTest() override {
    // Tasks hold references to `log`, which is destroyed before `host` because members go in
    // reverse order. Stopping them here ends them while everything they refer to still exists.
    host.StopAllTasks();
    TaskScheduler::Reset();
    Time::Reset();
  }

  // The task phases of one frame, with markers in `log` between them.
  void Frame(double seconds = 0.02) {
    // Time has to move before BeginFrame, which starts the frame at the new time. The phases then
    // run in a fixed order: fixed steps, after update, end of frame. The markers are pushed just
    // before each phase, so a task's own entry shows which phase resumed it.
    clock->Advance(seconds);
    Time::BeginFrame();
    while (Time::BeginFixedStep()) {
      log.push_back("fixed");
      TaskScheduler::ResumeFixedStep();
    }
    Time::EndFixedSteps();
    log.push_back("update");
    TaskScheduler::ResumeAfterUpdate();
    log.push_back("late");
    TaskScheduler::ResumeEndOfFrame();
  }
  void Frames(int count, double seconds = 0.02) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }

  std::shared_ptr<ManualClock> clock;
  TaskHost host;
  Log_ log;
};

// Counts frames destroyed, to see that stopped tasks free their frames.
struct FrameGuard {
  // Points to a counter in the test, which must outlive the task. The guard is a local of the
  // coroutine, so it is destroyed together with the coroutine's frame, whether the task ends,
  // throws or is stopped.
  int* destroyed;
  ~FrameGuard() { ++*destroyed; }
};

// The four tasks below differ only in what they await. They share one signature so that the table
// in the test can hold them as function pointers, and they keep `log` by reference in their
// frames.
Task AfterNull(Log_& log) {
  log.push_back("run");
  co_await nullptr;
  log.push_back("resumed");
}
Task AfterNextFrame(Log_& log) {
  log.push_back("run");
  co_await WaitForNextFrame{};
  log.push_back("resumed");
}
Task AfterEndOfFrame(Log_& log) {
  log.push_back("run");
  co_await WaitForEndOfFrame{};
  log.push_back("resumed");
}
Task AfterFixedStep(Log_& log) {
  log.push_back("run");
  co_await WaitForFixedUpdate{};
  log.push_back("resumed");
}

TEST_F(TaskTest, FrameWaitsResumeInTheirPhase) {
  struct Case {
    const char* name;
    Task (*make)(Log_&);
    Log_ expected;
  };
  // The position of "resumed" is the result. After "update" and before "late" means
  // ResumeAfterUpdate did it; after "late" means ResumeEndOfFrame; between "fixed" and "update"
  // means the fixed step.
  const std::vector<Case> cases = {
      {"null", AfterNull, {"run", "fixed", "update", "resumed", "late"}},
      {"next frame", AfterNextFrame, {"run", "fixed", "update", "resumed", "late"}},
      {"end of frame", AfterEndOfFrame, {"run", "fixed", "update", "late", "resumed"}},
      {"fixed step", AfterFixedStep, {"run", "fixed", "resumed", "update", "late"}},
  };
  for (const auto& c : cases) {
    log.clear();
    const TaskHandle handle = host.StartTask(c.make(log));
    // StartTask runs the body up to its first wait before it returns, so "run" is there without a
    // frame.
    EXPECT_EQ(log, Log_{"run"}) << c.name << ": runs at once to its first wait";
    EXPECT_TRUE(handle.IsRunning());
    Frame();
    EXPECT_EQ(log, c.expected) << c.name;
    EXPECT_FALSE(handle.IsRunning());
  }
}

// The frame keeps only a reference to `wait`, so the caller's object must outlive the task; `name`
// is copied because callers pass a temporary. Adding 0.5 rounds to the nearest hundredth, so a
// time just under 0.14 still prints as 14.
Task Wait(const WaitForSeconds& wait, Log_& log, std::string name) {
  co_await wait;
  log.push_back(name + "@" + std::to_string(static_cast<int>(Time::GameTime() * 100 + 0.5)));
}

TEST_F(TaskTest, OneWaitObjectSharedByManyTasks) {
  // The wait object holds a duration, not a deadline. Each task counts from its own start: "a"
  // from 0 to 0.10, "b" and "c" from 0.04 to 0.14. A deadline kept in the shared object would
  // bring them out together.
  const WaitForSeconds tenth(0.1f);
  host.StartTask(Wait(tenth, log, "a"));
  Frames(2);  // t = 0.04
  host.StartTask(Wait(tenth, log, "b"));
  host.StartTask(Wait(tenth, log, "c"));
  log.clear();
  Frames(8);  // to t = 0.2
  // Drops the phase markers, which have no "@" in them.
  std::erase_if(log, [](const std::string& s) { return s.find('@') == std::string::npos; });
  EXPECT_EQ(log, (Log_{"a@10", "b@14", "c@14"}));
}

Task WaitGame(Log_& log) {
  co_await WaitForSeconds(0.1f);
  log.push_back("game");
}
Task WaitReal(Log_& log) {
  co_await WaitForSecondsRealtime(0.1f);
  log.push_back("real");
}

TEST_F(TaskTest, TimeScaleZeroFreezesGameWaitsOnly) {
  host.StartTask(WaitGame(log));
  host.StartTask(WaitReal(log));
  // Set after both waits have begun, so it must affect waits already running. Ten frames pass 0.2
  // s of real time, enough for the real wait of 0.1 s, while game time stands still.
  Time::SetTimeScale(0);
  log.clear();
  Frames(10);
  EXPECT_EQ(std::count(log.begin(), log.end(), "real"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "game"), 0);
  Time::SetTimeScale(1);
  // Five frames of 0.02 s give the 0.1 s of game time that the frozen wait still needs.
  Frames(5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "game"), 1);
}

Task UntilFlag(const bool& flag, Log_& log) {
  // The conditions read the caller's flag through a reference, so a change made by the test is
  // seen at the next poll.
  co_await WaitUntil([&flag] { return flag; });
  log.push_back("until");
  co_await WaitWhile([&flag] { return flag; });
  log.push_back("while");
}

TEST_F(TaskTest, ConditionsArePolledEachFrame) {
  bool flag = false;
  TaskHandle handle = host.StartTask(UntilFlag(flag, log));
  Frames(3);
  EXPECT_TRUE(handle.IsRunning());
  flag = true;
  log.clear();
  Frame();
  // Conditions are polled in the phase after update. The task then stops at WaitWhile, which holds
  // for as long as the flag stays true.
  EXPECT_EQ(log, (Log_{"fixed", "update", "until", "late"}));
  flag = false;
  Frame();
  EXPECT_FALSE(handle.IsRunning());

  flag = true;
  log.clear();
  host.StartTask(UntilFlag(flag, log));
  // No frame has run: WaitUntil found its condition true and did not suspend. The task now rests
  // at WaitWhile, so "while" is absent.
  EXPECT_EQ(log, Log_{"until"}) << "a condition that holds goes on at once";
}

Task UntilSet(const bool& flag, Log_& log) {
  co_await WaitUntil([&flag] { return flag; });
  log.push_back("until");
}

// Shows what makes a type awaitable: an IsDone() that can be polled. No base class is needed.
struct Operation {
  bool done = false;
  bool IsDone() const { return done; }
};

Task Inner(Log_& log) {
  log.push_back("inner");
  co_await nullptr;
  log.push_back("inner done");
}

// `op` is awaited by reference and must outlive the task, whereas the copied shared_ptr lets the
// task's own frame keep that operation alive.
Task Outer(Log_& log, const Operation& op, std::shared_ptr<Operation> shared, TaskHandle other) {
  co_await Inner(log);
  log.push_back("after inner");
  co_await op;
  log.push_back("after op");
  co_await shared;
  log.push_back("after shared");
  co_await other;
  log.push_back("after other");
}

TEST_F(TaskTest, AwaitsOtherTasksAndOperations) {
  Operation op;
  auto shared = std::make_shared<Operation>();
  bool release = false;
  TaskHandle other = host.StartTask(UntilSet(release, log));
  log.clear();
  host.StartTask(Outer(log, op, shared, other));
  EXPECT_EQ(log, Log_{"inner"}) << "a nested task runs at once, inside the outer one";
  // Each frame releases the next await in Outer: first Inner's null wait, then op, shared and
  // other. In the last frame `other` finishes and Outer resumes as well, so "after other" needs no
  // further frame.
  Frame();
  op.done = true;
  Frame();
  shared->done = true;
  Frame();
  release = true;
  Frame();
  std::erase_if(log, [](const std::string& s) { return s == "fixed" || s == "update" || s == "late"; });
  EXPECT_EQ(log, (Log_{"inner", "inner done", "after inner", "after op", "after shared", "until", "after other"}));
}

Task Throws(int* destroyed) {
  FrameGuard guard{destroyed};
  co_await nullptr;
  throw std::runtime_error("task failed");
}

// The inner exception comes out of the co_await, so the line after it must not run. The pointer is
// passed on so that both frames count into one number.
Task ThrowsNested(int* destroyed) {
  FrameGuard guard{destroyed};
  co_await Throws(destroyed);
  ADD_FAILURE() << "the outer task ends with the inner one's exception";
}

Task AwaitAndNote(TaskHandle other, Log_& log) {
  co_await other;
  log.push_back("other ended");
}

bool ThrowingCondition() { throw std::runtime_error("condition failed"); }

// Here the exception comes from the condition while the scheduler polls it, not from the task's
// body. `armed` starts false so that the task suspends normally first.
Task ThrowsInCondition(Log_& log, bool& armed) {
  co_await WaitUntil([&armed] { return armed ? ThrowingCondition() : false; });
  log.push_back("unreachable");
}

TEST_F(TaskTest, ExceptionEndsOnlyItsTask) {
  LogCapture capture;
  int destroyed = 0;
  TaskHandle failing = host.StartTask(ThrowsNested(&destroyed));
  host.StartTask(AwaitAndNote(failing, log));
  bool armed = false;
  TaskHandle condition = host.StartTask(ThrowsInCondition(log, armed));
  TaskHandle healthy = host.StartTask(WaitGame(log));
  // The first frame makes the nested task throw. The second, with `armed` set, makes the condition
  // throw. Two frames are 0.04 s, so the healthy task with its wait of 0.1 s must still be running
  // afterwards.
  Frame();
  armed = true;
  Frame();
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_FALSE(condition.IsRunning());
  EXPECT_EQ(destroyed, 2) << "both frames freed";
  // The waiter resumes normally: a task awaited through its handle passes on the fact that it
  // ended, not its exception.
  EXPECT_EQ(std::count(log.begin(), log.end(), "other ended"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "unreachable"), 0);
  EXPECT_TRUE(capture.Contains("task failed"));
  EXPECT_TRUE(capture.Contains("condition failed"));
  EXPECT_TRUE(healthy.IsRunning());
}

Task Forever(int* destroyed) {
  FrameGuard guard{destroyed};
  // Never finishes by itself, so a rise of the counter can only come from stopping it.
  for (;;) co_await WaitForSeconds(1.0f);
}

TEST_F(TaskTest, StoppingFreesFrames) {
  int destroyed = 0;
  TaskHandle a = host.StartTask(Forever(&destroyed));
  host.StartTask(Forever(&destroyed));
  TaskHandle waiter = host.StartTask(AwaitAndNote(a, log));
  EXPECT_EQ(host.RunningTaskCount(), 3u);

  TaskHost stranger;
  // A handle from another host is ignored, so one owner can't end another's work by mistake.
  stranger.StopTask(a);
  EXPECT_TRUE(a.IsRunning()) << "a host stops only its own tasks";
  host.StopTask(a);
  EXPECT_FALSE(a.IsRunning());
  // The frame is freed inside StopTask, not at some later frame.
  EXPECT_EQ(destroyed, 1);
  // The waiter has also run to its end within StopTask, as no frame was run in this test.
  EXPECT_FALSE(waiter.IsRunning()) << "a stopped task counts as ended for its awaiters";
  EXPECT_EQ(log, Log_{"other ended"});

  {
    TaskHost scoped;
    scoped.StartTask(Forever(&destroyed));
  }
  EXPECT_EQ(destroyed, 2) << "a host's tasks end with it";
  // Ends the second Forever task, whose handle was not kept; the host alone is enough to stop it.
  host.StopAllTasks();
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(host.RunningTaskCount(), 0u);
  EXPECT_EQ(TaskScheduler::RunningCount(), 0u);
}

Task StopsItself(TaskHost& host, Log_& log) {
  log.push_back("before");
  // The body is still running, so its frame can't be destroyed under it. The task is marked as
  // ended, carries on to the co_await and is not resumed from there.
  host.StopAllTasks();
  log.push_back("goes on to its next wait");
  co_await nullptr;
  log.push_back("never");
}

TEST_F(TaskTest, TaskThatStopsItselfEndsAtItsNextWait) {
  TaskHandle handle = host.StartTask(StopsItself(host, log));
  // The handle reports the stop as soon as StartTask returns, before a frame has run.
  EXPECT_FALSE(handle.IsRunning());
  Frames(2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "never"), 0);
  EXPECT_EQ(log[0], "before");
  EXPECT_EQ(log[1], "goes on to its next wait");
}

TEST_F(TaskTest, LambdaCapturesLiveAsLongAsTheTask) {
  auto text = std::make_shared<std::string>("kept");
  // A coroutine lambda's captures live in the closure object and not in the coroutine frame, and
  // this closure is a temporary. The host therefore has to keep the closure for as long as the
  // task runs, or `text` would dangle after the wait.
  host.StartTask([text, this]() -> Task {
    co_await nullptr;
    log.push_back(*text);
  });
  // Leaves the closure's copy as the only owner of the string.
  text.reset();
  Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "kept"), 1);
}

TEST_F(TaskTest, ManyTimedTasksFinishOnTime) {
  EXPECT_FALSE(host.StartTask(Task()).IsRunning()) << "an empty task is refused";
  std::vector<int> finished(10, 0);
  // `slot` is a parameter and is copied into the frame. Slot 0 waits 0.1 s, slot 9 waits 1.0 s.
  auto wait = [&finished](int slot) -> Task {
    co_await WaitForSeconds(0.1f * static_cast<float>(slot + 1));
    ++finished[static_cast<size_t>(slot)];
  };
  // 10000 tasks over 10 slots make 1000 per slot. The outer lambda carries its own copy of `wait`,
  // so the inner closure lives as long as the one handed to the host.
  for (int i = 0; i < 10000; ++i) host.StartTask([wait, i] { return wait(i % 10); });
  Frames(26, 0.02);  // 0.52 s: the first five groups are due
  // Slots 0 to 4 are due at 0.1 to 0.5 s and have finished. Slot 5 is due at 0.6 s, so the last
  // five groups, 5000 tasks, are still running.
  EXPECT_EQ(finished, (std::vector<int>{1000, 1000, 1000, 1000, 1000, 0, 0, 0, 0, 0}));
  EXPECT_EQ(host.RunningTaskCount(), 5000u);
}

}  // namespace
}  // namespace platform
