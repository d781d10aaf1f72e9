#pragma once
#include <glm/vec4.hpp>

namespace platform {

// The open scene's fog and ambient light.
class RenderSettings {
 public:
  static bool fog;
  static glm::vec4 fogColor;
  static float fogStartDistance;
  static float fogEndDistance;
  static glm::vec4 ambientSkyColor;

  // Back to the values of a new scene.
  static void Reset();
};

}  // namespace platform
