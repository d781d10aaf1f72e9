#pragma once
// Frame-stepped tasks: C++20 coroutines that the frame loop resumes, like engine coroutines.
// Owns nothing global; TaskScheduler holds started tasks, a TaskHost (every component) starts
// and stops them. A task runs at once up to its first wait when started; each co_await names
// what it waits for (see Waits.h): the next frame, the end of the frame, the next fixed step,
// seconds of game or real time, a condition, another task, or any `IsDone()` operation.
// Promises: an exception inside a task is logged and ends only that task; a stopped task's
// frames are freed at once (or as soon as it suspends, if it stopped itself). Main thread only.
//
//   platform::Task Blink() { for (;;) { co_await platform::WaitForSeconds(0.5f); ... } }
//   host->StartTask(Blink());
//
// Trap: a coroutine lambda's captures die with the lambda object. Pass the lambda itself to
// StartTask (which keeps it alive) or write the task as a member function.
#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/task/TaskHandle.h"
#include "platform/task/TaskScheduler.h"
#include "platform/task/TaskState.h"
#include "platform/task/Waits.h"

namespace platform {

class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Resumes the awaiting parent when a nested task ends, unless the whole task is ending.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  // `co_await SubTask()` runs the sub-task at once, inside this task, until it ends.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    TaskState* state = nullptr;
    std::coroutine_handle<> continuation;

    Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;

    // Every co_await in a task goes through here, so that waits need no operator of their own.
    WaitAwaiter await_transform(std::nullptr_t) const noexcept { return {TaskWait::NextFrame, 0}; }
    WaitAwaiter await_transform(const WaitForNextFrame&) const noexcept { return {TaskWait::NextFrame, 0}; }
    WaitAwaiter await_transform(const WaitForEndOfFrame&) const noexcept { return {TaskWait::EndOfFrame, 0}; }
    WaitAwaiter await_transform(const WaitForFixedUpdate&) const noexcept { return {TaskWait::FixedStep, 0}; }
    WaitAwaiter await_transform(const WaitForSeconds& w) const noexcept { return {TaskWait::GameTime, w.Seconds()}; }
    WaitAwaiter await_transform(const WaitForSecondsRealtime& w) const noexcept {
      return {TaskWait::RealTime, w.Seconds()};
    }
    PollAwaiter await_transform(const WaitUntil& w) const noexcept { return PollAwaiter::Until(w.Predicate()); }
    PollAwaiter await_transform(const WaitWhile& w) const noexcept { return PollAwaiter::While(w.Predicate()); }
    TaskEndAwaiter await_transform(const TaskHandle& task) const noexcept { return TaskEndAwaiter{task}; }
    NestedAwaiter await_transform(Task&& task) const noexcept { return NestedAwaiter{task.handle_}; }
    template <AsyncOperationLike Op>
    PollAwaiter await_transform(const Op& op) const noexcept {
      return PollAwaiter::Done(op);
    }
    template <AsyncOperationLike Op>
    SharedPollAwaiter<Op> await_transform(std::shared_ptr<Op> op) const noexcept {
      return SharedPollAwaiter<Op>(std::move(op));
    }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  bool Valid() const { return static_cast<bool>(handle_); }

  // Hands the coroutine frame over to the scheduler.
  Handle Release() { return std::exchange(handle_, nullptr); }

 private:
  explicit Task(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace platform

#include "platform/task/TaskHost.h"
