#pragma once
// Marks an object for the picture of the scene: drawn in plan view as a disc of the colour
// (an avatar in its side's colour, a projectile, loot) with its label, a tick for where it
// faces and, when it reads a health, a bar of what is left of it. Only active, enabled
// markers are drawn.
#include <functional>
#include <string>

#include <glm/vec4.hpp>

#include "platform/object/Component.h"

namespace platform {

class PictureMarker : public Component {
 public:
  PictureMarker() = default;
  PictureMarker(const glm::vec4& markerColour, std::string markerLabel, float markerRadius = 0.5f)
      : colour(markerColour), label(std::move(markerLabel)), radius(markerRadius) {}

  glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
  std::string label;
  float radius = 0.5f;  // metres
  bool showFacing = true;
  // What is left of its health, 0..1, read when the picture is drawn; none: no bar.
  std::function<float()> health;
};

}  // namespace platform
