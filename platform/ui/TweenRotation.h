#pragma once
// Turns its object's local rotation from the Euler angles `from` to `to` (degrees) as the
// tween plays.
#include <glm/vec3.hpp>

#include "platform/ui/UITweener.h"

namespace platform {

class TweenRotation : public UITweener {
 public:
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};

 protected:
  void OnUpdate(float factor) override;
};

}  // namespace platform
