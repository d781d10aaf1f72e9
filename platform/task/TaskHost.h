#pragma once
// Something that owns tasks: every component is one. Its tasks end when it is destroyed
// or when it stops them; a component also stops them when its object is deactivated.
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/task/TaskHandle.h"
#include "platform/task/TaskScheduler.h"
#include "platform/task/TaskState.h"

namespace platform {

class Task;

class TaskHost {
 public:
  TaskHost() = default;
  // A copy hosts no tasks of the original.
  TaskHost(const TaskHost&) {}
  TaskHost& operator=(const TaskHost&) { return *this; }
  virtual ~TaskHost();

  // Runs the task at once up to its first wait; an empty handle when this host refuses
  // tasks (a component on an inactive object) or the task is empty.
  TaskHandle StartTask(Task task);
  // Takes a callable that returns a Task (say a coroutine lambda) and keeps it alive for as
  // long as the task runs, so its captures stay valid.
  template <typename F>
    requires std::is_invocable_r_v<Task, F&>
  TaskHandle StartTask(F fn);

  // Only this host's own tasks; others' handles are ignored.
  void StopTask(const TaskHandle& task);
  void StopAllTasks();
  size_t RunningTaskCount() const { return count_; }

  // Scheduler only: keeps the host's list of its running tasks.
  static void Link(TaskHost& host, TaskState* state);
  static void Unlink(TaskHost& host, TaskState* state);

 protected:
  // Why this host takes no task now; empty when it does.
  virtual std::string RefusesTasks() const { return {}; }

 private:
  static Task Keep(auto fn);
  TaskState* first_ = nullptr;
  size_t count_ = 0;
};

}  // namespace platform

#include "platform/task/Task.h"

namespace platform {

Task TaskHost::Keep(auto fn) { co_await fn(); }

template <typename F>
  requires std::is_invocable_r_v<Task, F&>
TaskHandle TaskHost::StartTask(F fn) {
  return StartTask(Keep(std::move(fn)));
}

}  // namespace platform
