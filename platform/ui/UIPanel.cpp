#include "platform/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/ui/UIRoot.h"

namespace platform {

void UIPanel::SetAlpha(float alpha) {
  if (!std::isfinite(alpha)) return Log::Warning("UIPanel {}: alpha {} ignored", Name(), alpha);
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

glm::vec2 UIPanel::GetWindowSize() const {
  const ScreenInfo& screen = Application::Screen();
  const glm::vec2 pixels(static_cast<float>(screen.width), static_cast<float>(screen.height));
  const UIRoot* root = GetComponentInParent<UIRoot>(true);
  if (!root || root->manualHeight <= 0 || screen.height <= 0) return pixels;
  const float height = static_cast<float>(root->manualHeight);
  return glm::vec2(height * pixels.x / pixels.y, height);
}

std::string UIPanel::DumpValue() const { return fmt::format("depth={} alpha={:.2f}", depth, alpha_); }

}  // namespace platform
