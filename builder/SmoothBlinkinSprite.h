#pragma once
// Makes its widget blink smoothly: alpha follows a sine of the game time (its absolute value
// when `continuously`), the other colour channels stay.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class UIWidget;
}

class SmoothBlinkinSprite : public platform::Component {
 public:
  platform::Ref<platform::UIWidget> myWidget;
  float speed = 2.0f;
  float offsetPhase = 0.0f;
  bool continuously = false;

 protected:
  void Awake() override;
  void Update() override;
};
