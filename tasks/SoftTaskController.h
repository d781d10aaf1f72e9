#pragma once
// Progress of the player's tasks. Stand-in until the tasks are built: progress is recorded.
#include <any>
#include <cstdint>
#include <vector>

#include "tasks/SoftTask.h"

class SoftTaskController {
 public:
  // The extra data of GetSpecificItem progress is (item key, item type, false); of
  // GetFullArmorSet progress (armor key).
  static void ProgressTask(SoftTask::Type type, int32_t amount, const std::vector<std::any>& extra = {});
};
