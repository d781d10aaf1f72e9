#pragma once
// A log line for a state that is looked at every frame or every poll: written when its text
// differs from the last one this writer wrote, so the log shows each change once. Reset
// makes the next line be written again (a new stretch of the same state).
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace platform {

class LogOnChange {
 public:
  LogOnChange() = default;
  explicit LogOnChange(LogLevel level) : level_(level) {}

  // True when the line was written.
  bool Write(std::string text) {
    if (written_ && text == last_) return false;
    Log::Write(level_, text);
    last_ = std::move(text);
    written_ = true;
    return true;
  }
  void Reset() {
    last_.clear();
    written_ = false;
  }

 private:
  LogLevel level_ = LogLevel::Info;
  std::string last_;
  bool written_ = false;
};

}  // namespace platform
