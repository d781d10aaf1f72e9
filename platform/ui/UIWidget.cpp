/*
 * Works out a widget's rectangle around its object's origin from size and pivot, and its final
 * alpha from its own and the panels' above. A non-finite alpha or a size out of range is refused
 * with a warning and the old value stays.
 */
#include "platform/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/ui/UIPanel.h"

namespace platform {

glm::vec2 PivotFraction(UIPivot pivot) {
  switch (pivot) {
    case UIPivot::TopLeft: return {0.0f, 1.0f};
    case UIPivot::Top: return {0.5f, 1.0f};
    case UIPivot::TopRight: return {1.0f, 1.0f};
    case UIPivot::Left: return {0.0f, 0.5f};
    case UIPivot::Center: return {0.5f, 0.5f};
    case UIPivot::Right: return {1.0f, 0.5f};
    case UIPivot::BottomLeft: return {0.0f, 0.0f};
    case UIPivot::Bottom: return {0.5f, 0.0f};
    case UIPivot::BottomRight: return {1.0f, 0.0f};
  }
  // A value not listed above counts as the centre.
  return {0.5f, 0.5f};
}

void UIWidget::SetAlpha(float alpha) {
  if (!std::isfinite(alpha)) return Log::Warning("UI {}: alpha {} ignored", Name(), alpha);
  color.a = std::clamp(alpha, 0.0f, 1.0f);
}

float UIWidget::FinalAlpha() const {
  float alpha = color.a;
  // Starts at the widget's own object, so a panel there counts too: alpha 0.5 under panels of 0.5
  // and 0.8 gives 0.2.
  for (const Transform* t = &GetTransform(); t; t = t->Parent())
    if (const UIPanel* panel = t->GetGameObject().GetComponent<UIPanel>()) alpha *= panel->Alpha();
  return alpha;
}

UIRect UIWidget::LocalRect() const {
  const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
  // A 100 x 40 widget with a TopLeft pivot gets the corner (0, -40), so it hangs below its origin.
  const glm::vec2 corner = -PivotFraction(pivot) * size;
  return {corner.x, corner.y, size.x, size.y};
}

bool UIWidget::SetSize(int newWidth, int newHeight) {
  constexpr int kMax = 16384;
  // Both sides are checked before either is written, so a refusal never leaves half a size; zero
  // is accepted.
  if (newWidth < 0 || newHeight < 0 || newWidth > kMax || newHeight > kMax) {
    Log::Warning("UI {}: size {} x {} refused", Name(), newWidth, newHeight);
    return false;
  }
  width = newWidth;
  height = newHeight;
  return true;
}

}  // namespace platform
