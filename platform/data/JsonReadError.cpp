/*
 * Builds the path to a failed value from the inside out, each enclosing level putting its own name
 * or index in front.
 */
#include "platform/data/JsonReadError.h"

#include <fmt/format.h>

namespace platform {

bool JsonReadError::Fail(std::string message) {
  message_ = std::move(message);
  path_.clear();
  return false;
}

bool JsonReadError::InMember(std::string_view name) {
  if (path_.empty() || path_.front() == '[') {
    path_.insert(0, name);
  } else {
    path_.insert(0, std::string(name) + '.');
  }
  return false;
}

bool JsonReadError::InElement(size_t index) {
  // A dot separates an index only from a name: "[2].pX", but "[2][0]".
  bool nameFollows = !path_.empty() && path_.front() != '[';
  path_.insert(0, fmt::format("[{}]{}", index, nameFollows ? "." : ""));
  return false;
}

}  // namespace platform
