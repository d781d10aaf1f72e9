/*
 * Changes of value go through Snap, so the value stays within 0..1 and on a position when there
 * are steps; callbacks run only if the snapped value differs.
 */
#include "platform/ui/UISlider.h"

#include <algorithm>
#include <cmath>


namespace platform {

float UISlider::Snap(float value) const {
  value = std::clamp(value, 0.0f, 1.0f);
  if (steps_ < 2) return value;
  const float last = static_cast<float>(steps_ - 1);
  // Five steps make last 4: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
  return std::round(value * last) / last;
}

void UISlider::SetValue(float value) {
  if (!std::isfinite(value)) return;
  const float snapped = Snap(value);
  if (snapped == value_) return;
  value_ = snapped;
  RunCallbacks(onChange);
}

void UISlider::SetNumberOfSteps(int steps) {
  steps_ = std::max(steps, 0);
  SetValue(value_);
}

int UISlider::StepIndex() const {
  if (steps_ < 2) return 0;
  return static_cast<int>(std::lround(value_ * static_cast<float>(steps_ - 1)));
}

std::string UISlider::DumpValue() const {
  // Counted from one: the middle of five positions reads 3/5.
  if (steps_ >= 2) return std::to_string(StepIndex() + 1) + "/" + std::to_string(steps_);
  return std::to_string(static_cast<int>(std::lround(value_ * 100.0f))) + "%";
}

}  // namespace platform
