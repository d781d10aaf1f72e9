#pragma once
// Scales its object's local scale from `from` to `to` as the tween plays.
#include <glm/vec3.hpp>

#include "platform/ui/UITweener.h"

namespace platform {

class TweenScale : public UITweener {
 public:
  glm::vec3 from{1.0f};
  glm::vec3 to{1.0f};

 protected:
  void OnUpdate(float factor) override;
};

}  // namespace platform
