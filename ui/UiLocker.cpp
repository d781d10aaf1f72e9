#include "ui/UiLocker.h"

#include <algorithm>
#include <cmath>

namespace UI {

void UiLocker::Awake() {
  _sprite = GetComponent<platform::UISprite>();
  SetCatchesClicks(false);
}

void UiLocker::SetCatchesClicks(bool catches) {
  locked_ = catches;
  for (platform::UIButton* button : GetComponents<platform::UIButton>()) button->SetIsEnabled(!catches);
}

void UiLocker::Lock(float delay) {
  SetCatchesClicks(true);
  SetFill(INITIAL_FILL);
  const float steps = delay / STEP_DELAY;
  StartTask(Drain(1.0f / steps));
}

void UiLocker::Unlock() { SetCatchesClicks(false); }

void UiLocker::SetFill(float fill) {
  fill_ = std::clamp(fill, 0.0f, 1.0f);
  // Thirty steps of 1/30 in single precision leave a residue of rounding, not a step.
  if (fill_ < 1e-4f) fill_ = 0.0f;
  if (_sprite) _sprite->SetFillAmount(fill_);
}

platform::Task UiLocker::Drain(float step) {
  // A delay of 0 or less (a step that is not a positive number) empties the fill at once.
  if (!(step > 0.0f) || !std::isfinite(step)) step = INITIAL_FILL;
  while (fill_ > TWEEN_FROM) {
    SetFill(fill_ - step);
    co_await _wait;
  }
  Unlock();
}

}  // namespace UI
