/*
 * Flips its value on a click message while active, and is what Current() returns while its change
 * callbacks run.
 */
#include "platform/ui/UIToggle.h"

namespace platform {
namespace {
UIToggle* current = nullptr;
}

UIToggle::UIToggle() { RegisterMessage("OnClick", [this] { OnClick(); }); }

// The click handler captures this, so the copy registers one bound to itself.
UIToggle::UIToggle(const UIToggle& other) : UIBehaviour(other), onChange(other.onChange), value_(other.value_) {
  RegisterMessage("OnClick", [this] { OnClick(); });
}

UIToggle* UIToggle::Current() { return current; }

void UIToggle::OnClick() {
  if (IsActive()) SetValue(!value_);
}

void UIToggle::SetValue(bool value) {
  if (value_ == value) return;
  value_ = value;
  UIToggle* previous = current;
  current = this;
  RunCallbacks(onChange);
  current = previous;
}

}  // namespace platform
