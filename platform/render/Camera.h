#pragma once
#include "platform/object/Component.h"

namespace platform {

class Camera : public Component {
 public:
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float fieldOfView = 60.0f;
};

}  // namespace platform
