#pragma once
// The stored form of the failed-request list: a JSON array of {"Parameters": {fields in send
// order}, "Address": url}. Reading checks every member: an unreadable text gives an empty
// list, an entry of the wrong shape is left out; both are logged.
#include <string>
#include <string_view>
#include <vector>

#include "server/library/DataTransportTask.h"

namespace DataTransfer::Postpone {

class TaskListJson {
 public:
  static std::string Write(const std::vector<DAL::Transport::DataTransportTask>& tasks);
  static std::vector<DAL::Transport::DataTransportTask> Read(std::string_view text);
};

}  // namespace DataTransfer::Postpone
