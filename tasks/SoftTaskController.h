#pragma once
// Progress of the player's tasks. Least form until the tasks are built: it keeps, by task
// type, the progress reported (the amounts summed, the number of reports and the extra data
// of the last one), which is what the tasks' panels will read. Main thread only; reset by CoreReset.
#include <any>
#include <cstdint>
#include <vector>

#include "tasks/SoftTask.h"

class SoftTaskController {
 public:
  struct Progress {
    int64_t amount = 0;
    int32_t reports = 0;
    std::vector<std::any> lastExtra;
  };

  // The extra data of GetSpecificItem progress is (item key, item type, false); of
  // GetFullArmorSet progress (armor key).
  static void ProgressTask(SoftTask::Type type, int32_t amount, const std::vector<std::any>& extra = {});
  // The task's progress back to nothing.
  static void ResetProgress(SoftTask::Type type);
  // What has been reported for the type (nothing yet: all zero).
  static Progress ProgressOf(SoftTask::Type type);

  static void ResetForTests();
};
