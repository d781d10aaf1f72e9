#pragma once
// The news feed. Stand-in: a request for the news is recorded and nothing arrives.
#include "core/ServiceCallLog.h"
#include "core/Singleton.h"

class NewsController : public Singleton<NewsController> {
 public:
  // Asks for the news in the library's language and returns at once.
  void LoadMessages() { ServiceCallLog::Record("NewsController.LoadMessages"); }
  // The garage's pop-up news; no news ever arrives, so nothing opens.
  void OpenNewsPanel() { ServiceCallLog::Record("NewsController.OpenNewsPanel"); }
  // Unread news for the garage badge.
  static inline int showAlertNewsCount = 0;
};
