#pragma once
// The bad-word filter of names and chat. Stand-in until the list is downloaded: no text
// contains a bad word.
#include <string_view>

#include "core/ServiceCallLog.h"
#include "platform/task/Task.h"

class BadWordsHandler {
 public:
  static bool IsBadWords(std::string_view text) {
    ServiceCallLog::Record("BadWordsHandler.IsBadWords", text);
    return false;
  }
  // GETs the list at configuration "BadWords"; started once the configuration is stored.
  static platform::Task BadWordsLoaderCoroutine() {
    ServiceCallLog::Record("BadWordsHandler.BadWordsLoaderCoroutine");
    co_return;
  }
};
