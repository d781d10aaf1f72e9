#pragma once
// The press on a build element that keeps the camera from moving while the element is held:
// the builder camera's pan, or while the map is walked the walking player's look, for that
// finger. It removes itself in an online match.
#include "platform/object/Component.h"

class PanBlock : public platform::Component {
 public:
  int indexTouch = 0;
  void OnPress(bool pressed);
  void BlockCamera(int touchId);

 protected:
  void Awake() override;
};
