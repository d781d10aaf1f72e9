#pragma once
#include <algorithm>
#include <cctype>
#include <string_view>

namespace DAL {

// Blank: empty or only white space (an absent text is blank too, where the caller has one).
inline bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace DAL
