#pragma once
// The player's soft tasks: every subsystem reports progress through ProgressTask; the
// controller hands each report to the unfinished tasks of that kind in the main and daily
// lists, keeps the lists (tops up the main tasks, draws the daily ones each server day,
// moves the marathon), pays tasks out as prizes and stores the whole state on the device
// ("SoftTaskData") and the number of rewards taken today on the game server. Created on
// first use (the first report, the task panel); lives for the run. Every report is also
// kept by kind (ProgressOf), which is what the reporters' tests read. Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "platform/task/Task.h"
#include "tasks/SoftTask.h"
#include "tasks/SoftTasksData.h"

class SoftTaskController : public Singleton<SoftTaskController> {
 public:
  static constexpr const char* prefsToSave = "SoftTaskData";

  enum class PanelTab { Marathon = 0, Tasks = 1, Daily = 2 };

  struct Progress {
    int64_t amount = 0;
    int32_t reports = 0;
    std::vector<std::any> lastExtra;
  };

  // The one entry for progress reports. The extra data of GetSpecificItem progress is (item
  // key, item type, from a chest); of GetFullArmorSet progress (armor key).
  static void ProgressTask(SoftTask::Type type, int32_t amount, const std::vector<std::any>& extra = {});
  // Sets back one unfinished task of that kind in each of the main and daily lists.
  static void ResetProgress(SoftTask::Type type);
  // What has been reported for the kind so far in this run.
  static Progress ProgressOf(SoftTask::Type type);

  SoftTasks::Data data;
  bool newMarathonDay = false;

  void SaveData();
  bool IsMainTaskComplete(int32_t id) const;
  bool TasksCompletedToday() const { return _tasksCompletedToday >= _tasksLimitInDay; }
  int32_t CompletedToday() const { return _tasksCompletedToday; }
  bool TryGetPanelStateForReward(PanelTab& tab) const;

  void AddMainTask();
  void CheckDailyTasks();
  void CheckMarathonTasks();
  void CheckMarathonTasksForReplace();
  // Pay one task out with the prize screen. Nothing for an id that is not listed, and
  // nothing changes (the task stays to be taken) when the grant could not be made.
  void GetMainTaskReward(int32_t id);
  void GetDailyTaskReward(int32_t id);
  void GetMarathonTaskReward();
  void ReplaceDailyTask(int32_t id);

  // A daily block paid itself out: the next block becomes current.
  void OnDailyBlockDone() { ++data.completedDailyBlocks; }
  int32_t TasksCountMain() const { return _tasksCountMain; }
  int32_t TasksCountDaily() const { return _tasksCountDaily; }
  bool CountRefreshed() const { return countRefreshed; }
  // Reads the server's count of rewards taken today, once per run: when the task list is
  // first shown or a reward is first taken (the count matters only there).
  void RefreshCount();

  static void ResetForTests();

 private:
  friend class Singleton<SoftTaskController>;
  SoftTaskController();

  void NewData();
  void Report(SoftTask::Type type, int32_t amount, const std::vector<std::any>& extra);
  platform::Task LoadCount();

  int32_t _tasksCountMain = 0;
  int32_t _tasksCountDaily = 0;
  int32_t _tasksLimitInDay = 0;
  int32_t _tasksCompletedToday = 0;
  bool countRefreshed = false;
  bool countRequested = false;
};
