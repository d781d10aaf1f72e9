#pragma once
// The chat customisation catalog and the player's chat items. Stand-in: calls are recorded.
#include "core/ServiceCallLog.h"
#include "platform/task/Task.h"

class ChatCustomization {
 public:
  // The chosen text style item id; 0 for none.
  static inline int TextId = 0;
  // Builds the catalog from the game data; called once the game data is loaded.
  static void GetCustomization() { ServiceCallLog::Record("ChatCustomization.GetCustomization"); }
  // The owned chat item sets and the chosen text colour.
  static platform::Task LoadUserData() {
    ServiceCallLog::Record("ChatCustomization.LoadUserData");
    co_return;
  }
};
