#pragma once
// The bad-word filter of names and chat. Least form until the list is downloaded: no text
// contains a bad word; it counts the starts of the download. Main thread only; reset by CoreReset.
#include <string_view>

#include "core/CoreReset.h"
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
    ++loaderStarts;
    co_return;
  }
  static int LoaderStarts() { return loaderStarts; }

  static void ResetForTests() { loaderStarts = 0; }

 private:
  static inline int loaderStarts = 0;
};
