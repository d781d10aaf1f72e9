/*
 * Passes control between a task and the sub-tasks it awaits, by returning the coroutine to run
 * next from await_suspend; the whole chain shares one TaskState.
 */
#include "platform/task/Task.h"

#include <exception>

#include "platform/log/Log.h"

namespace platform {

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& promise = h.promise();
  TaskState* state = promise.state;
  if (promise.continuation && state && !state->failed && !state->stopRequested) {
    state->resumePoint = promise.continuation;
    return promise.continuation;
  }
  // Control goes back to the scheduler's Resume, which ends the whole task if the root is done,
  // something failed or a stop was requested.
  return std::noop_coroutine();
}

std::coroutine_handle<> Task::NestedAwaiter::await_suspend(Handle parent) noexcept {
  auto& promise = child.promise();
  promise.state = parent.promise().state;
  promise.continuation = parent;
  // A wait inside the child must wake the child, not the parent; FinalAwaiter points it back
  // afterwards.
  if (promise.state) promise.state->resumePoint = child;
  return child;
}

void Task::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("Task ended by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Task ended by an unknown exception");
  }
  if (state) state->failed = true;
}

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

}  // namespace platform
