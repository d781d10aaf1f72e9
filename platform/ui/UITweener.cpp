/*
 * Update moves the factor by the frame's share of the duration, Sample clamps and applies it, and
 * reaching the end stops the play and runs the callbacks.
 */
#include "platform/ui/UITweener.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace platform {

// Goes on from the current factor; for a full replay call ResetToBeginning afterwards, as it reads
// the direction set here.
void UITweener::Play(bool forward) {
  forward_ = forward;
  playing_ = true;
  SetEnabled(true);
}

void UITweener::ResetToBeginning() { Sample(forward_ ? 0.0f : 1.0f); }

void UITweener::Finish() {
  Sample(forward_ ? 1.0f : 0.0f);
  Finished();
}

void UITweener::Sample(float factor) {
  factor_ = std::clamp(factor, 0.0f, 1.0f);
  OnUpdate(factor_);
}

void UITweener::Update() {
  if (!playing_) return;
  // Without a positive duration the play ends in one frame.
  const float step = duration > 0.0f ? Time::UnscaledDeltaTime() / duration : 1.0f;
  Sample(factor_ + (forward_ ? step : -step));
  if ((forward_ && factor_ >= 1.0f) || (!forward_ && factor_ <= 0.0f)) Finished();
}

void UITweener::Finished() {
  // Cleared first, so a callback can start the next play.
  playing_ = false;
  // A copy: a callback may add to or clear the list.
  const std::vector<std::function<void()>> callbacks = onFinished;
  for (const auto& callback : callbacks) {
    if (callback) callback();
  }
}

}  // namespace platform
