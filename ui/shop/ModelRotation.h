#pragma once
// Turning a preview model by dragging. CharRotator turns its object about one of its own axes
// by the pointer's movement along another, step by step, optionally held within limits;
// RotateOnSwipe turns its node about the vertical axis by how far the pointer has moved since
// the press (absolute from the press, not summed per frame).
#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class CharRotator : public platform::Component {
 public:
  enum class AxisRotate : int32_t { X = 0, Y = 1, Z = 2 };

  platform::Ref<platform::GameObject> _object;
  AxisRotate axisRotateMouse = AxisRotate::X;
  AxisRotate axisRotateObject = AxisRotate::Y;
  float _sensitivity = 1.0f;  // degrees per pointer unit
  float lowLimit = 0.0f, hightLimit = 0.0f;  // equal: no limit

  CharRotator();
  void OnPress(bool isPressed);
  void OnDown() { OnPress(true); }
  void OnUp() { OnPress(false); }
  bool IsRotating() const { return _isRotating; }

 protected:
  void Start() override;
  void Update() override;

 private:
  glm::vec3 _mouseReference{0.0f};
  glm::vec3 _rotation{0.0f};
  bool _isRotating = false;
};

class RotateOnSwipe : public platform::Component {
 public:
  platform::Ref<platform::GameObject> rotateObject;
  float speed = 50.0f;  // degrees per pointer unit

  RotateOnSwipe();
  void OnPress(bool isPressed);

 protected:
  void Update() override;

 private:
  bool action = false;
  glm::vec3 startRotate{0.0f};
  float startXPos = 0.0f;
  float currentXPos = 0.0f;
};
