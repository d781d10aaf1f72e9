#pragma once
#include <string_view>

// The entries of a game-data list: its text split at every line feed, empty entries kept,
// so a text without a line feed is one entry.
class ItemLines {
 public:
  template <typename Visit>
  static void ForEach(std::string_view text, Visit&& visit) {
    // Entries are a few bytes long: a plain loop beats a library search per entry.
    const char* start = text.data();
    const char* const end = start + text.size();
    for (const char* at = start;; ++at) {
      if (at == end) {
        visit(std::string_view(start, static_cast<size_t>(at - start)));
        return;
      }
      if (*at == '\n') {
        visit(std::string_view(start, static_cast<size_t>(at - start)));
        start = at + 1;
      }
    }
  }
};
