#pragma once
// A clickable element. The toolkit's click reaches an object as the message "OnClick"
// (UI::Click sends it as a tap would); a button answers by running its onClick list,
// unless it is disabled or inactive.
#include <glm/vec4.hpp>

#include "platform/object/Ref.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class UIButton : public UIBehaviour {
 public:
  UIButton();
  UIButton(const UIButton& other);

  UICallbacks onClick;
  // The tint of the button's widget while it is neither hovered nor pressed.
  glm::vec4 defaultColor{1.0f};
  // The object whose widget takes the hover and press tint (the button's own when empty).
  Ref<GameObject> tweenTarget;

  // Clickable: the component is enabled and the button not switched off.
  bool IsEnabled() const { return Enabled() && isEnabled_; }
  void SetIsEnabled(bool enabled) { isEnabled_ = enabled; }

  // The button whose onClick list is running; null otherwise.
  static UIButton* Current();

  const char* Kind() const override { return "UIButton"; }
  std::string DumpValue() const override { return IsEnabled() ? "enabled" : "disabled"; }

 protected:
  // The click notification; an override should call this to run onClick.
  virtual void OnClick();

 private:
  bool isEnabled_ = true;
};

}  // namespace platform
