#pragma once
// The scheduler's record of one started task: its coroutine frames, what it waits for and
// who hosts it. Records live in a pool and are reused; `serial` tells runs apart.
#include <coroutine>
#include <cstdint>
#include <vector>

namespace platform {

class TaskHost;

enum class TaskWait : uint8_t { None, NextFrame, EndOfFrame, FixedStep, GameTime, RealTime, Poll, Task };

struct TaskState;

// Another task parked on this one's end; `waitSerial` tells whether it still waits.
struct TaskWaiter {
  TaskState* state;
  uint64_t waitSerial;
};

// A condition polled once per frame: true when the wait is over.
using TaskPoll = bool (*)(const void* target);

struct TaskState {
  std::coroutine_handle<> root;         // the outermost frame; owned while the task runs
  std::coroutine_handle<> resumePoint;  // the innermost frame that is suspended
  uint64_t serial = 0;                  // 0 while the record is free
  uint64_t waitSerial = 0;              // identity of the current wait; 0 when not waiting
  TaskWait wait = TaskWait::None;
  TaskPoll poll = nullptr;
  const void* pollTarget = nullptr;
  std::vector<TaskWaiter> waiters;
  TaskHost* host = nullptr;
  TaskState* hostPrev = nullptr;
  TaskState* hostNext = nullptr;
  int running = 0;  // depth of resumptions on the stack
  bool stopRequested = false;
  bool failed = false;
};

}  // namespace platform
