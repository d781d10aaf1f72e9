#pragma once
// Fades the widget on its own object from `from` to `to` alpha as the tween plays.
#include "platform/ui/UITweener.h"

namespace platform {

class TweenAlpha : public UITweener {
 public:
  float from = 0.0f;
  float to = 1.0f;

 protected:
  void OnUpdate(float factor) override;
};

}  // namespace platform
