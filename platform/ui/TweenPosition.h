#pragma once
// Moves its object's local position from `from` to `to` as the tween plays.
#include <glm/vec3.hpp>

#include "platform/ui/UITweener.h"

namespace platform {

class TweenPosition : public UITweener {
 public:
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};

 protected:
  void OnUpdate(float factor) override;
};

}  // namespace platform
