#include "platform/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace platform {

void UIPanel::SetAlpha(float alpha) {
  if (!std::isfinite(alpha)) return Log::Warning("UIPanel {}: alpha {} ignored", Name(), alpha);
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

std::string UIPanel::DumpValue() const { return fmt::format("depth={} alpha={:.2f}", depth, alpha_); }

}  // namespace platform
