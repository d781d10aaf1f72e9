#pragma once
// Marks areas of the ground for the picture of the scene: rectangles in plan view, filled in
// the colour over the map with a thin edge, and the label with their count at the first one.
// The owner hands the areas over only when a picture is drawn, so keeping them costs nothing
// between pictures. They do not widen the plan's frame. Only active, enabled marks are drawn.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/object/Component.h"

namespace platform {

class PictureAreas : public Component {
 public:
  struct Area {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;  // world metres
  };
  glm::vec4 colour{0.35f, 0.9f, 0.45f, 0.22f};
  std::string label;
  std::function<void(std::vector<Area>&)> collect;
};

}  // namespace platform
