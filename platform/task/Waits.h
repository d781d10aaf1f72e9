#pragma once
// What a task can co_await. The wait objects hold only their parameters, so one object
// (say a cached WaitForSeconds(1)) may be awaited by many tasks at once: every wait's state
// lives in the waiting task. `co_await nullptr` is the next frame, as WaitForNextFrame.
#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "platform/task/TaskHandle.h"
#include "platform/task/TaskScheduler.h"
#include "platform/task/TaskState.h"

namespace platform {

// Resumed after the Updates of the next frame.
struct WaitForNextFrame {};
// Resumed after the LateUpdates of this frame, before deferred destroys.
struct WaitForEndOfFrame {};
// Resumed after the FixedUpdates of the next fixed step.
struct WaitForFixedUpdate {};

// Game time: scaled, frozen at time scale 0. A wait of 0 or less lasts one frame.
class WaitForSeconds {
 public:
  explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
  float Seconds() const { return seconds_; }

 private:
  float seconds_;
};

// Real time: goes on whatever the time scale. A wait of 0 or less lasts one frame.
class WaitForSecondsRealtime {
 public:
  explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
  float Seconds() const { return seconds_; }

 private:
  float seconds_;
};

// Goes on at once when the condition already holds, else checked once per frame after Update.
class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
  const std::function<bool()>& Predicate() const { return condition_; }

 private:
  std::function<bool()> condition_;
};

// Waits as long as the condition holds; checked like WaitUntil.
class WaitWhile {
 public:
  explicit WaitWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}
  const std::function<bool()>& Predicate() const { return condition_; }

 private:
  std::function<bool()> condition_;
};

// Anything that finishes on its own: scene loads, web requests. Polled once per frame.
template <typename T>
concept AsyncOperationLike = requires(const T& op) {
  { op.IsDone() } -> std::convertible_to<bool>;
};

// Frame, fixed-step and time waits.
struct WaitAwaiter {
  TaskWait kind;
  double seconds;

  bool await_ready() const noexcept { return false; }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> h) const noexcept {
    TaskState* state = h.promise().state;
    state->resumePoint = h;
    TaskScheduler::Park(state, kind, seconds);
  }
  void await_resume() const noexcept {}
};

// Condition and operation waits: the condition is read through a pointer to an object that
// outlives the wait (the wait object in the co_await expression, or the awaited operation).
class PollAwaiter {
 public:
  static PollAwaiter Until(const std::function<bool()>& condition) {
    return PollAwaiter(&condition, [](const void* p) { return Call(p); });
  }
  static PollAwaiter While(const std::function<bool()>& condition) {
    return PollAwaiter(&condition, [](const void* p) { return !Call(p); });
  }
  template <AsyncOperationLike Op>
  static PollAwaiter Done(const Op& op) {
    return PollAwaiter(&op, [](const void* p) { return static_cast<bool>(static_cast<const Op*>(p)->IsDone()); });
  }

  bool await_ready() const { return poll_(target_); }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> h) const noexcept {
    TaskState* state = h.promise().state;
    state->resumePoint = h;
    TaskScheduler::ParkOnPoll(state, poll_, target_);
  }
  void await_resume() const noexcept {}

 private:
  PollAwaiter(const void* target, TaskPoll poll) : target_(target), poll_(poll) {}
  static bool Call(const void* p) {
    const auto& f = *static_cast<const std::function<bool()>*>(p);
    return f && f();  // an empty condition counts as holding
  }
  const void* target_;
  TaskPoll poll_;
};

// An operation held by shared pointer stays alive while the task waits on it.
template <AsyncOperationLike Op>
class SharedPollAwaiter {
 public:
  explicit SharedPollAwaiter(std::shared_ptr<Op> op) : op_(std::move(op)) {}
  bool await_ready() const { return !op_ || op_->IsDone(); }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> h) const noexcept {
    PollAwaiter::Done(*op_).await_suspend(h);
  }
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<Op> op_;
};

// Waits for a started task to end (finish, stop or fail).
struct TaskEndAwaiter {
  TaskHandle task;

  bool await_ready() const noexcept { return !task.IsRunning(); }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> h) const noexcept {
    TaskState* state = h.promise().state;
    state->resumePoint = h;
    TaskScheduler::ParkOnTask(state, task);
  }
  void await_resume() const noexcept {}
};

}  // namespace platform
