#pragma once
// A text field. Its value shows in the first label below it; typing changes the value
// (onChange), submitting (Return) runs onSubmit.
#include <string>

#include "platform/ui/UIBehaviour.h"

namespace platform {

class UIInput : public UIBehaviour {
 public:
  int characterLimit = 0;  // characters (not bytes) kept; 0: no limit
  UICallbacks onChange;
  UICallbacks onSubmit;

  const std::string& Value() const { return value_; }
  // Cut to characterLimit; runs onChange when the value changes.
  void SetValue(std::string value);
  // Runs onSubmit when active.
  void Submit();

  static UIInput* Current();  // the input whose callbacks are running

  const char* Kind() const override { return "UIInput"; }
  std::string DumpValue() const override;

 private:
  void Notify(const UICallbacks& callbacks);
  std::string value_;
};

}  // namespace platform
