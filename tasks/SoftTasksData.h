#pragma once
// The stored task state: the four lists with their dates and counters, kept as one JSON
// record (each task with its kind's name) in the protected local store.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/JsonField.h"
#include "tasks/SoftTaskList.h"

namespace SoftTasks {

class Data {
 public:
  SoftTaskRows dailyTasks;
  SoftTaskRows dailyBlockTasks;
  SoftTaskRows mainTasks;
  SoftTaskRows marathonTasks;
  std::vector<int32_t> completedMainTasks;
  std::string dailyDate;
  std::string marathonDate;
  int32_t completedDailyBlocks = 0;
  int32_t marathonDay = 1;
  int32_t startPlayerLevel = 0;

  Data() = default;
  // New data for the player's level: the main rows of exactly that level (at most
  // `mainCount`), the day's draw, fresh blocks and a new marathon.
  Data(int32_t mainCount, int32_t dailyCount);

  // The day's tasks of the player's tier: one of each reward group (gems, gold, keys), then
  // random ones up to `count`.
  void NewDailyMissions(int32_t count);
  void NewDailyBlocks();
  void NewMarathonBlocks();
  int32_t MarathonDaySafe() const {
    return marathonDay > static_cast<int32_t>(marathonTasks.size()) ? 1 : marathonDay;
  }

  static constexpr auto JsonFields() {
    using platform::JsonField;
    return std::tuple{JsonField("dailyTasks", &Data::dailyTasks),
                      JsonField("dailyBlockTasks", &Data::dailyBlockTasks),
                      JsonField("mainTasks", &Data::mainTasks),
                      JsonField("marathonTasks", &Data::marathonTasks),
                      JsonField("completedMainTasks", &Data::completedMainTasks),
                      JsonField("dailyDate", &Data::dailyDate),
                      JsonField("marathonDate", &Data::marathonDate),
                      JsonField("completedDailyBlocks", &Data::completedDailyBlocks),
                      JsonField("marathonDay", &Data::marathonDay),
                      JsonField("startPlayerLevel", &Data::startPlayerLevel)};
  }
};

}  // namespace SoftTasks
