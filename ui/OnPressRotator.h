#pragma once
// Turns a 3D preview while its widget is pressed: by the swipe finger's movement on touch
// screens, by the mouse's distance from where it was pressed otherwise (each axis clamped to
// one unit; an axis the mouse rests on starts over from there). Lifting the finger or the
// left button stops it.
#include <glm/vec2.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Transform;
}

class OnPressRotator : public platform::Component {
 public:
  OnPressRotator();
  OnPressRotator(const OnPressRotator& other);

  platform::Ref<platform::Transform> target;
  float rotSpeed = 250.0f;
  glm::vec2 startPos{0.0f};
  bool rotate = false;
  bool byTouch = false;
  int swipeId = -1;
  float rotX = 0, rotY = 0, deltaX = 0, deltaY = 0, lastX = 0, lastY = 0;

  // The widget's press (the toolkit's "OnPress" true).
  void OnPress(bool pressed);

 protected:
  void Update() override;

 private:
  void RegisterHandlers();
  void UpdateTouch();
  void UpdateMouse();
};
