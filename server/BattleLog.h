#pragma once
// The events of the match log line ("END BATTLE: Log ..."). BattleLog itself has no members.
#include <cstdint>

class BattleLog {
 public:
  enum class BattleEvent : uint8_t { START = 1, END = 2 };

  BattleLog() = delete;
};
