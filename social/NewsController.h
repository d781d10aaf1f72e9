#pragma once
// The news feed. Stand-in: a request for the news is recorded and nothing arrives.
#include "core/ServiceCallLog.h"

class NewsController {
 public:
  static NewsController& Instance() {
    static NewsController instance;
    return instance;
  }
  // Asks for the news in the library's language and returns at once.
  void LoadMessages() { ServiceCallLog::Record("NewsController.LoadMessages"); }
};
