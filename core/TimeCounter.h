#pragma once
// One deadline in server time, with the action to run when it has passed.
#include <cstdint>
#include <functional>

#include "core/DateTime.h"
#include "core/TimeCounterType.h"

class TimeCounter {
 public:
  DateTime dateEnd;
  std::function<void()> actionEnd;  // may be empty
  TimeCounterType type = TimeCounterType::SimpleAction;
  bool actionInGarage = false;  // the action waits for the next garage load

  // Order of addition; DateManager checks only deadlines that existed when a check began.
  uint64_t sequence = 0;
};
