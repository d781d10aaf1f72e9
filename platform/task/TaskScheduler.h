#pragma once
// Holds every started task and resumes it when its wait is over. The frame loop calls the
// Resume* phases; awaiters call Park*; TaskHost and game code start and stop tasks.
// Time waits sit in timer heaps, frame waits in per-phase lists: a frame costs only the
// tasks that wake up (plus the polled conditions), not every waiting task.
#include <coroutine>
#include <cstddef>

#include "platform/task/TaskHandle.h"
#include "platform/task/TaskState.h"

namespace platform {

class Task;
class TaskHost;

class TaskScheduler {
 public:
  // Runs the task at once up to its first wait. An invalid task gives an empty handle.
  static TaskHandle Start(Task task, TaskHost* host = nullptr);
  // Ends the task; its awaiters go on. A task that stops itself ends at its next wait.
  static void Stop(const TaskHandle& task);
  static size_t RunningCount();

  // Frame loop phases.
  static void ResumeFixedStep();   // after each step's FixedUpdates
  static void ResumeAfterUpdate();  // next-frame, timed and polled waits
  static void ResumeEndOfFrame();   // after LateUpdate

  // Stops every task.
  static void Reset();

  // Awaiters only.
  static void Park(TaskState* state, TaskWait kind, double seconds);
  static void ParkOnPoll(TaskState* state, TaskPoll poll, const void* target);
  static void ParkOnTask(TaskState* state, const TaskHandle& awaited);
};

}  // namespace platform
