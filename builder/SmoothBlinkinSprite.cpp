/*
 * Sets the widget's alpha from a sine of the game time on each update while the object is active.
 */
#include "builder/SmoothBlinkinSprite.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/UIWidget.h"

void SmoothBlinkinSprite::Awake() {
  if (auto* widget = GetGameObject().GetComponent<platform::UIWidget>()) myWidget = platform::Ref<platform::UIWidget>(widget);
}

void SmoothBlinkinSprite::Update() {
  platform::UIWidget* widget = myWidget.Get();
  if (!widget || !GetGameObject().ActiveInHierarchy()) return;
  // The phase is added to the time before scaling: an offsetPhase of 1 runs 0.785 seconds ahead,
  // whatever the speed.
  float alpha = std::sin(speed * (platform::Time::GameTime() + offsetPhase * 0.785f));
  // Folding the negative half up makes the blink repeat twice per sine period.
  if (continuously) alpha = std::abs(alpha);
  widget->SetAlpha(alpha);
}
