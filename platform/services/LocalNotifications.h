#pragma once
// The device's local notifications: what the game asked it to show, by id, with the texts and
// the moment (on the device's clock) at which it is due. Locally nothing is shown: the plan is
// kept for a caller to read back, and every call is recorded in ServiceCalls. The device clock
// is the system clock unless a test sets it. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/data/DateTimeTicks.h"

namespace platform {

class LocalNotifications {
 public:
  struct Planned {
    std::string title;
    std::string text;
    DateTime due;
  };

  // Shows the notification `delaySeconds` from now (a negative delay is refused: false); a
  // second one with the same id replaces the first.
  static bool Schedule(int32_t id, const std::string& title, const std::string& text, int64_t delaySeconds);
  static void Cancel(int32_t id);
  static const std::map<int32_t, Planned>& Pending();

  // The device's clock (UTC as the system has it), or the test's.
  static DateTime Now();
  static void SetNowForTests(std::optional<DateTime> now);
  static void Reset();
};

}  // namespace platform
