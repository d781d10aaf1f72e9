#pragma once
// The game's task content: the hand-built main table, the daily table of four player tiers,
// the row of daily blocks, the marathon list of the configuration and the substitute prizes.
// Every call builds its table afresh (new task objects), deciding the rows that depend on the
// platform, the sign-in and the inventory at that moment.
#include <memory>
#include <string>
#include <vector>

#include "tasks/SoftTask.h"

using SoftTaskPtr = std::shared_ptr<SoftTask>;
using SoftTaskRows = std::vector<SoftTaskPtr>;

class SoftTaskList {
 public:
  SoftTaskList() = delete;

  static SoftTaskRows GetAllMainTasks();
  // 25 rows for each of the four tiers of "TierList", ids 0 to 99. A list with fewer than four
  // bounds uses its last bound for the missing tiers (logged); none at all gives level 1.
  static SoftTaskRows GetAllDailyTasks();
  static SoftTaskRows GetAllDailyBlockTasks();
  // "NewMarathonPrizes" read as a JSON array of plain tasks; unreadable: none (logged).
  static SoftTaskRows GetAllMarathonTasks();
  static SoftTaskPtr ReplaceMarathonTask();

  static std::string TelegramLink();
  static std::string FacebookLink();
  template <typename T>
  static T ByTier(int tier, T first, T second, T third, T fourth) {
    return tier == 0 ? first : tier == 1 ? second : tier == 2 ? third : fourth;
  }
};
