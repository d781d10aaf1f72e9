#pragma once
// The battle-royale tag balance, kept on the game server; the RoyaleTags currency reads and
// writes it only here. Every new balance is sent whole (a queued write) — but only once the
// server's balance has been read: before that a new balance is kept as a change on top of
// what the server holds, the load is asked again, and the change is applied and sent when a
// load succeeds, so a failed load never overwrites the server's balance. Main thread only;
// reset by CoreReset.
#include <cstdint>

#include "platform/task/Task.h"

class RoyaleTagsData {
 public:
  RoyaleTagsData() = delete;

  static int32_t Amount() { return amount; }
  // Stores the balance and sends it, even when it did not change (once loaded).
  static void SetAmount(int32_t value);
  static void Save();
  // A reply with Error 0 sets the balance (plus the changes made before it) without a
  // write back unless such changes exist; anything else leaves it as it was.
  static platform::Task Load();
  static bool Loaded() { return loaded; }

  static void ResetForTests();

 private:
  static void RetryLoad();

  static inline int32_t amount = 0;
  static inline int64_t pendingChange = 0;  // made before the first successful load
  static inline bool loaded = false;
  static inline bool loading = false;
};
