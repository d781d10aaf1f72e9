#pragma once
// The player's balance of build modules: asked of the server during the user-data load
// (LoadData) and sent back whole on every change (SaveData, through the Modules currency).
// The balance counts as loaded only after a reply without an error: until then the currency
// refuses changes, so that a failed load never sends a guessed balance. Main thread only.
#include <cstdint>

#include "platform/task/Task.h"

class SyncBuildModules {
 public:
  SyncBuildModules() = delete;

  // 0 until loaded; setting it does not reach the server.
  static inline int32_t Modules = 0;

  // One request; a reply without an error code sets Modules, anything else leaves it (and
  // the balance unloaded). Ends when the request has completed.
  static platform::Task LoadData();
  // Sends Modules to the server (a queued write); nothing while the balance has not loaded.
  static void SaveData();

  static void ResetForTests() { Modules = 0; }
};
