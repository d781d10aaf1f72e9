/*
 * Turns a preview model while the pointer is held down. Both components subscribe to the "OnPress"
 * message in their constructors, note the pointer position at the press, and rotate in Update
 * until the release.
 */
#include "ui/shop/ModelRotation.h"

#include <any>

#include "platform/input/Input.h"
#include "platform/object/Quaternions.h"
#include "platform/object/Transform.h"

namespace {

// Returns a reference so that Update can write the chosen component as well as read it.
float& Axis(glm::vec3& value, CharRotator::AxisRotate axis) {
  switch (axis) {
    case CharRotator::AxisRotate::X: return value.x;
    case CharRotator::AxisRotate::Y: return value.y;
    default: return value.z;
  }
}

// The touch area's press and release.
template <typename Rotator>
void ListenToPress(Rotator& rotator) {
  rotator.RegisterMessage("OnPress", [&rotator](const std::any& argument) {
    // The argument has to hold exactly a bool; a message with any other type is ignored.
    if (const bool* pressed = std::any_cast<bool>(&argument)) rotator.OnPress(*pressed);
  });
}

}  // namespace

CharRotator::CharRotator() { ListenToPress(*this); }

RotateOnSwipe::RotateOnSwipe() { ListenToPress(*this); }

void CharRotator::Start() {
  if (_object) _rotation = _object->GetTransform().LocalEulerAngles();
}

void CharRotator::OnPress(bool isPressed) {
  _isRotating = isPressed;
  // Taken anew at each press, so the model does not jump by the distance the pointer covered while
  // released.
  if (isPressed) _mouseReference = platform::Input::MousePosition();
}

void CharRotator::Update() {
  if (!_isRotating || !_object) return;
  glm::vec3 pointer = platform::Input::MousePosition();
  const float moved = Axis(pointer, axisRotateMouse) - Axis(_mouseReference, axisRotateMouse);
  // The sign is reversed: 5 units of movement at sensitivity 1 give a step of -5 degrees.
  Axis(_rotation, axisRotateObject) = _sensitivity * -moved;
  platform::Transform& node = _object->GetTransform();
  // Degrees about the object's own axes, after its current rotation.
  node.SetLocalRotation(node.LocalRotation() * platform::Quaternions::Euler(_rotation));
  if (lowLimit != hightLimit) {
    glm::vec3 angles = node.LocalEulerAngles();
    float& angle = Axis(angles, axisRotateObject);
    if (angle < lowLimit) angle = lowLimit;
    if (angle > hightLimit) angle = hightLimit;
    node.SetLocalEulerAngles(angles);
  }
  // The next frame then measures only new movement; otherwise earlier steps would be applied
  // again.
  _mouseReference = pointer;
}

void RotateOnSwipe::OnPress(bool isPressed) {
  if (rotateObject) startRotate = rotateObject->GetTransform().LocalEulerAngles();
  startXPos = platform::Input::MousePosition().x;
  action = isPressed;
}

void RotateOnSwipe::Update() {
  if (!action || !rotateObject) return;
  currentXPos = platform::Input::MousePosition().x;
  // At speed 50, a pointer 2 units right of the press gives a y angle 100 degrees below the
  // starting one.
  rotateObject->GetTransform().SetLocalEulerAngles(
      {startRotate.x, startRotate.y - (currentXPos - startXPos) * speed, startRotate.z});
}
