#pragma once
#include <string_view>

// The entries of a game-data list: its text split at every line feed, empty entries kept,
// so a text without a line feed is one entry.
class ItemLines {
 public:
  template <typename Visit>
  static void ForEach(std::string_view text, Visit&& visit) {
    size_t start = 0;
    while (true) {
      const size_t end = text.find('\n', start);
      if (end == std::string_view::npos) {
        visit(text.substr(start));
        return;
      }
      visit(text.substr(start, end - start));
      start = end + 1;
    }
  }
};
