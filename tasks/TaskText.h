#pragma once
// The text steps of task titles: every occurrence of a marker replaced, and "{0}", "{1}"...
// filled in as a format would.
#include <string>
#include <string_view>
#include <vector>

namespace TaskText {
std::string ReplaceAll(std::string text, std::string_view marker, std::string_view value);
std::string Format(const std::string& text, const std::vector<std::string>& arguments);
}  // namespace TaskText
