#include "ui/TextureAnimator.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/task/Waits.h"
#include "platform/ui/UITexture.h"

void TextureAnimator::OnEnable() {
  // A count below 1 or a rate that is no positive number would never come round.
  if (!texture || countFrames <= 0 || !(framerate > 0.0f) || !std::isfinite(framerate)) {
    platform::Log::Warning("TextureAnimator {} needs a texture, frames and a frame rate", GetGameObject().Name());
    SetEnabled(false);
    return;
  }
  animating_ = StartTask(Animating());
}

// A component switched off keeps its tasks; one switched on again must not run two.
void TextureAnimator::OnDisable() { StopTask(animating_); }

void TextureAnimator::Step() {
  platform::UITexture* shown = texture.Get();
  if (!shown) return;
  currentplace = currentplace + 1 >= countFrames ? 0 : currentplace + 1;
  // The strip repeats, so the first frame again is the same as one more step right; starting
  // over keeps the offset small.
  shown->uvRect.x = static_cast<float>(currentplace) / static_cast<float>(countFrames);
}

platform::Task TextureAnimator::Animating() {
  for (;;) {
    co_await platform::WaitForSeconds(1.0f / framerate);
    Step();
  }
}
