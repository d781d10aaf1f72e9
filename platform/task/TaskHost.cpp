/*
 * Starts and stops tasks on behalf of a host and tracks them in an intrusive doubly linked list,
 * which TaskScheduler updates through Link and Unlink.
 */
#include "platform/task/TaskHost.h"

#include "platform/log/Log.h"

namespace platform {

TaskHost::~TaskHost() { StopAllTasks(); }

TaskHandle TaskHost::StartTask(Task task) {
  if (std::string why = RefusesTasks(); !why.empty()) {
    Log::Error("Task not started: {}", why);
    return {};
  }
  return TaskScheduler::Start(std::move(task), this);
}

void TaskHost::StopTask(const TaskHandle& task) {
  TaskState* state = task.State();
  if (state && state->host == this) TaskScheduler::Stop(task);
}

// Stop unlinks a task at once, even one that is on the stack, so first_ is read afresh on each
// turn.
void TaskHost::StopAllTasks() {
  while (first_) TaskScheduler::Stop(TaskHandle(first_, first_->serial));
}

void TaskHost::Link(TaskHost& host, TaskState* state) {
  state->host = &host;
  state->hostPrev = nullptr;
  state->hostNext = host.first_;
  if (host.first_) host.first_->hostPrev = state;
  host.first_ = state;
  ++host.count_;
}

void TaskHost::Unlink(TaskHost& host, TaskState* state) {
  if (state->hostPrev) state->hostPrev->hostNext = state->hostNext;
  if (state->hostNext) state->hostNext->hostPrev = state->hostPrev;
  // The newest task is the head; without this step, first_ would keep pointing to a record that
  // gets reused.
  if (host.first_ == state) host.first_ = state->hostNext;
  state->hostPrev = state->hostNext = nullptr;
  --host.count_;
}

}  // namespace platform
