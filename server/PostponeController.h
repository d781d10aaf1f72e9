#pragma once
// The store of postponed server writes that the work queue failed to deliver: one list in
// memory, oldest failure first, written whole to the protected local store under "TaskList"
// by a save loop once per frame in which it changed. A stored write never holds the login
// token: it is taken out when the write is stored and put back (the current one) when the
// write is sent again. Failures may be added from any thread; the rest is main thread. The
// component (a persistent scene singleton) loads the stored list at creation and runs the save
// loop; without it the list only lives in memory.
#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

#include "core/SingletonComponent.h"
#include "platform/task/Task.h"
#include "server/library/DataTransportTask.h"

namespace DataTransfer::Postpone {

class PostponeController : public SingletonComponent<PostponeController> {
 public:
  static constexpr const char* PREFS_TASKS_LIST = "TaskList";
  static constexpr const char* SaveLogLine = "<color=blue>PostponeVisor yeld</color>";

  PostponeController() : SingletonComponent<PostponeController>(true) {}

  // Appends the write, without its token. Any thread.
  static void AddToTaskToSync(const DAL::Transport::DataTransportTask& task);
  // Replaces the list by the stored one (empty when absent or unreadable).
  static void LoadFromPrefs();
  static bool NeedUpdate();
  // A copy of the list, oldest first.
  static std::vector<DAL::Transport::DataTransportTask> GetTasksToSync();
  // Drops the first stored write equal to `task` (after it was delivered or met "404");
  // false when none is stored.
  static bool RemoveTask(const DAL::Transport::DataTransportTask& task);
  // The stored write as it is sent again: with the current login token; nothing while there
  // is no token (the write stays stored).
  static std::optional<DAL::Transport::DataTransportTask> PrepareToSend(const DAL::Transport::DataTransportTask& task);
  static void StopPostpone();
  static void DeleteAllPrefs();

  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;

 private:
  platform::Task PostponeVisorTasks();
  static void Save();

  static inline std::mutex DataTasksLocker;
  static inline std::vector<DAL::Transport::DataTransportTask> dataTasks;
  static inline std::atomic<bool> needSave = false;
};

}  // namespace DataTransfer::Postpone
