#pragma once
// A weak handle to a started task: it reads as not running once the task has ended,
// been stopped or failed. Copyable, cheap, safe to keep after the task is gone.
#include <cstdint>

#include "platform/task/TaskState.h"

namespace platform {

class TaskHandle {
 public:
  TaskHandle() = default;
  TaskHandle(TaskState* state, uint64_t serial) : state_(state), serial_(serial) {}

  bool IsRunning() const { return state_ && state_->serial == serial_ && serial_ != 0; }
  explicit operator bool() const { return IsRunning(); }
  bool operator==(const TaskHandle& other) const = default;

  // The scheduler's record while the task runs, else null.
  TaskState* State() const { return IsRunning() ? state_ : nullptr; }

 private:
  TaskState* state_ = nullptr;
  uint64_t serial_ = 0;
};

}  // namespace platform
