#pragma once
// Timed item upgrades in progress.
// Stand-in until it is built: the load is recorded and ends at once, leaving the defaults.
// The two upgrade slots are plain records here; the upgrade service fills them and marks an
// upgrade finished when its timer ends.
#include <array>
#include <string>
#include <string_view>

#include "core/ServiceCallLog.h"
#include "platform/task/Task.h"

class ModificationController {
 public:
  static platform::Task LoadData() {
    ServiceCallLog::Record("ModificationController.LoadData");
    co_return;
  }

  struct UpgradeSlot {
    std::string itemKey;  // empty: the slot is free
    bool finished;  // value-initialised (false) in Slots
  };
  static inline std::array<UpgradeSlot, 2> Slots{};

  // The item sits in one of the upgrade slots (running or finished).
  static bool IsItemInAnySlot(std::string_view itemKey) {
    for (const UpgradeSlot& slot : Slots)
      if (!itemKey.empty() && slot.itemKey == itemKey) return true;
    return false;
  }
  // The item sits in an upgrade slot and its upgrade has finished.
  static bool IsUpgradeFinished(std::string_view itemKey) {
    for (const UpgradeSlot& slot : Slots)
      if (!itemKey.empty() && slot.itemKey == itemKey && slot.finished) return true;
    return false;
  }
  static void ResetForTests() { Slots = {}; }
};
