/*
 * Fills markers in task titles by plain text replacement; Format runs ReplaceAll once per
 * argument.
 */
#include "tasks/TaskText.h"

namespace TaskText {

std::string ReplaceAll(std::string text, std::string_view marker, std::string_view value) {
  if (marker.empty()) return text;
  // The search resumes behind the inserted value, so replacing "a" with "aa" ends.
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
    text.replace(at, marker.size(), value);
  }
  return text;
}

std::string Format(const std::string& text, const std::vector<std::string>& arguments) {
  std::string result = text;
  for (size_t n = 0; n < arguments.size(); ++n) result = ReplaceAll(result, "{" + std::to_string(n) + "}", arguments[n]);
  return result;
}

}  // namespace TaskText
