#pragma once
// A check box: a click flips its value; a change of value runs onChange.
#include "platform/ui/UIBehaviour.h"

namespace platform {

class UIToggle : public UIBehaviour {
 public:
  UIToggle();
  UIToggle(const UIToggle& other);

  UICallbacks onChange;

  bool Value() const { return value_; }
  // Runs onChange when the value changes.
  void SetValue(bool value);

  static UIToggle* Current();  // the toggle whose onChange list is running

  const char* Kind() const override { return "UIToggle"; }
  std::string DumpValue() const override { return value_ ? "on" : "off"; }

 protected:
  virtual void OnClick();

 private:
  bool value_ = false;
};

}  // namespace platform
