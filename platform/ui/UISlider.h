#pragma once
// A slider (a scroll bar with a thumb): a value from 0 (left end) to 1 (right end), snapped
// to evenly spaced positions when it has two or more steps; a change runs onChange.
#include "platform/ui/UIBehaviour.h"

namespace platform {

class UISlider : public UIBehaviour {
 public:
  UICallbacks onChange;

  float Value() const { return value_; }
  // Clamped to 0..1 and snapped to the nearest position; a non-finite value is ignored.
  void SetValue(float value);
  int NumberOfSteps() const { return steps_; }
  // 0 or 1: continuous. The value snaps to the new positions.
  void SetNumberOfSteps(int steps);
  // The index of the value's position (0 at the left end), 0 when continuous.
  int StepIndex() const;

  const char* Kind() const override { return "UISlider"; }
  std::string DumpValue() const override;

 private:
  float Snap(float value) const;

  float value_ = 0.0f;
  int steps_ = 0;
};

}  // namespace platform
