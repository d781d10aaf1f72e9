#pragma once
// Marks the scene object whose local angles the avatar's AutoAimGetter parts follow. Its
// settings are scene data; it has no behaviour of its own.
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class AutoAimProxy : public platform::Component {
 public:
  bool isOn = true;
  int type = 2;
  platform::Ref<platform::Transform> rotateObject;
  bool rotateVertical = true;
  bool rotateHorizontal = true;
};
