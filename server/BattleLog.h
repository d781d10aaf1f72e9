#pragma once
// The match log line: its events are numbered here.
#include <cstdint>

class BattleLog {
 public:
  enum class BattleEvent : uint8_t { START = 1, END = 2 };
};
