/*
 * Guards the panel's alpha and reports the screen size in the units of the nearest root above, or
 * in pixels without one.
 */
#include "platform/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/ui/UIRoot.h"

namespace platform {

void UIPanel::SetAlpha(float alpha) {
  // NaN would pass through std::clamp unchanged, and an infinity is refused rather than clamped;
  // the old alpha stays.
  if (!std::isfinite(alpha)) return Log::Warning("UIPanel {}: alpha {} ignored", Name(), alpha);
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

glm::vec2 UIPanel::GetWindowSize() const {
  if (const UIRoot* root = GetComponentInParent<UIRoot>(true)) return root->WindowSize();
  const ScreenInfo& screen = Application::Screen();
  return glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
}

std::string UIPanel::DumpValue() const { return fmt::format("depth={} alpha={:.2f}", depth, alpha_); }

}  // namespace platform
