#pragma once
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace peers {

// One request to an "api/..." path as it arrived: fields in arrival order, names may repeat.
struct RecordedForm {
  std::string path;  // without the leading '/', e.g. "api/time"
  std::string method;
  std::vector<std::pair<std::string, std::string>> fields;
  std::chrono::system_clock::time_point receivedAt;
};

}  // namespace peers
