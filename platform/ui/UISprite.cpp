/*
 * Keeps the fill amount finite and within 0..1, and describes the sprite for a dump.
 */
#include "platform/ui/UISprite.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/ui/UIDump.h"

namespace platform {

void UISprite::SetFillAmount(float amount) {
  // NaN would survive the clamp, so the old fill stays.
  if (!std::isfinite(amount)) return Log::Warning("UISprite {}: fill amount {} ignored", Name(), amount);
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

std::string UISprite::DumpValue() const {
  return fmt::format("sprite={} fill={:.2f}", UIDump::Quote(spriteName), fillAmount_);
}

}  // namespace platform
