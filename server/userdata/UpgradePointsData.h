#pragma once
// The upgrade-point balance, a currency of its own that is not part of the profile: held in
// memory, 0 until loaded once after authorization; every new value is sent whole (queued),
// held back while the balance has not loaded (LoadedParts), so that a failed load never
// overwrites the server's balance with 0. Main thread only; reset by CoreReset.
#include <cstdint>

#include "platform/task/Task.h"

class UpgradePointsData {
 public:
  UpgradePointsData() = delete;

  static int32_t Amount() { return amount; }
  // Stores the count and sends it, even when it did not change.
  static void SetAmount(int32_t value);
  static void Save();
  // A reply without an error code sets the count, without a write back; anything else
  // leaves it as it was.
  static platform::Task Load();

  static void ResetForTests() { amount = 0; }

 private:
  static inline int32_t amount = 0;
};
