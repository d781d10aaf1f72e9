#pragma once
// The toast-message widget of the current scene. Stand-in: no scene has one yet, so
// Instance is none and messages are only recorded.
#include <string>

#include "core/ServiceCallLog.h"

class GlobalMessage {
 public:
  static GlobalMessage* Instance() { return nullptr; }
  void ShowMessage(const std::string& text, float timeOnScreen = 2.0f) {
    ServiceCallLog::Record("GlobalMessage.ShowMessage", text, timeOnScreen);
  }
};
