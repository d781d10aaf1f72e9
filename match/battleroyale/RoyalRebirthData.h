#pragma once
// The battle-royale rebirths left (three per 24 hours of server time) and the moment of the
// last refill, kept on the game server. Loaded with the other user data; a refill happens
// only when the count is asked about, and only once the server's record has been read
// (Error 0), so a restart or a failed load can never hand out a fresh count the server
// does not know of. Main thread only; reset by CoreReset.
#include <cstdint>

#include "core/DateTime.h"
#include "platform/task/Task.h"

class RoyalRebirthData {
 public:
  RoyalRebirthData() = delete;

  static constexpr int32_t DailyRebirths = 3;

  static int32_t Amount() { return _amount; }
  static void SetAmount(int32_t value);  // stores and saves
  static DateTime LastRebirthData() { return _lastRebirthData; }
  static void SetLastRebirthData(const DateTime& value);  // stores and saves

  // A rebirth is allowed now: a day after the last refill it refills first.
  static bool IsCanRebirth();
  // The refill when the server time is a whole day or more past `date`.
  static void ResetRebirthCount(const DateTime& date);
  static void Save();
  // A reply with Error 0 sets the count and date and runs the refill test; anything else
  // changes nothing.
  static platform::Task Load();
  static bool Loaded() { return loaded; }

  static void ResetForTests();

 private:
  static inline int32_t _amount = 0;
  static inline DateTime _lastRebirthData;
  static inline bool loaded = false;
};
