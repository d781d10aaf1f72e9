#pragma once
// Marks a circle on the ground for the picture of the scene: drawn in plan view as a ring
// of the colour around its object's position (a zone, a storm's edge), with its label at the
// top of the ring. It does not widen the plan's frame. Only active, enabled circles are drawn.
#include <string>

#include <glm/vec4.hpp>

#include "platform/object/Component.h"

namespace platform {

class PictureCircle : public Component {
 public:
  glm::vec4 colour{1.0f};
  float radius = 1.0f;     // metres
  float lineWidth = 3.0f;  // pixels
  std::string label;
};

}  // namespace platform
