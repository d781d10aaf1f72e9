#include "platform/ui/UIButton.h"

namespace platform {
namespace {
UIButton* current = nullptr;
}

// Registered here rather than in Awake: a subclass's Awake need not call ours.
UIButton::UIButton() { RegisterMessage("OnClick", [this] { OnClick(); }); }

UIButton::UIButton(const UIButton& other) : UIBehaviour(other), onClick(other.onClick), defaultColor(other.defaultColor), tweenTarget(other.tweenTarget), isEnabled_(other.isEnabled_) {
  RegisterMessage("OnClick", [this] { OnClick(); });
}

UIButton* UIButton::Current() { return current; }

void UIButton::OnClick() {
  if (!IsEnabled() || !IsActive()) return;
  UIButton* previous = current;
  current = this;
  RunCallbacks(onClick);
  current = previous;
}

}  // namespace platform
