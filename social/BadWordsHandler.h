#pragma once
// The bad-word filter of names and chat. The list (an XML document at configuration
// "BadWords": a "Settings" element whose children's texts are the words) is downloaded at
// every start; until it has arrived every text passes, and a failed download keeps the list
// that was there. Main thread only; reset by CoreReset.
#include <string>
#include <string_view>
#include <vector>

#include "platform/task/Task.h"

class BadWordsHandler {
 public:
  static constexpr int DownloadAttempts = 50;
  static constexpr float SecondsBetweenAttempts = 5.0f;

  // In Chinese a word anywhere in the text matches; in every other language only a whole
  // piece between separators does. Case never matters.
  static bool IsBadWords(std::string_view text);
  // GETs the list at configuration "BadWords"; started once the configuration is stored.
  static platform::Task BadWordsLoaderCoroutine();
  // The list read from a downloaded document (empty when it has no "Settings" element);
  // false when the document does not read as XML.
  static bool ReadList(std::string_view document, std::vector<std::string>& words);
  static void SetWords(std::vector<std::string> words);
  static int LoaderStarts() { return loaderStarts; }

  static void ResetForTests() {
    loaderStarts = 0;
    words.clear();
  }

 private:
  static inline int loaderStarts = 0;
  static inline std::vector<std::string> words;  // lower-cased
};
