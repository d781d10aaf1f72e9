#include "platform/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/ui/UIPanel.h"

namespace platform {

void UIWidget::SetAlpha(float alpha) {
  if (!std::isfinite(alpha)) return Log::Warning("UI {}: alpha {} ignored", Name(), alpha);
  color.a = std::clamp(alpha, 0.0f, 1.0f);
}

float UIWidget::FinalAlpha() const {
  float alpha = color.a;
  for (const Transform* t = &GetTransform(); t; t = t->Parent())
    if (const UIPanel* panel = t->GetGameObject().GetComponent<UIPanel>()) alpha *= panel->Alpha();
  return alpha;
}

}  // namespace platform
