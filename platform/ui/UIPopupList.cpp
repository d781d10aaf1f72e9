/*
 * Changes the selected value and, while its callbacks run, makes this list the one Current()
 * returns.
 */
#include "platform/ui/UIPopupList.h"

#include <algorithm>

namespace platform {
namespace {
UIPopupList* current = nullptr;
}

UIPopupList* UIPopupList::Current() { return current; }

void UIPopupList::SetValue(std::string value) {
  if (value_ == value) return;
  value_ = std::move(value);
  // Put back afterwards, so a callback that sets another list's value finds its own list current
  // again.
  UIPopupList* previous = current;
  current = this;
  RunCallbacks(onChange);
  current = previous;
}

bool UIPopupList::Choose(std::string_view item) {
  if (std::find(items_.begin(), items_.end(), item) == items_.end()) return false;
  SetValue(std::string(item));
  return true;
}

}  // namespace platform
