#pragma once
// What a sky template gives the scene's render settings when it becomes the map's sky.
#include <string>

#include <glm/vec4.hpp>

#include "platform/object/Component.h"

class SkyMaterialLink : public platform::Component {
 public:
  std::string skyMaterial;
  bool fogActive = false;
  glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogStart = 0.0f;
  float fogEnd = 300.0f;
  glm::vec4 ambientColor{0.5f, 0.5f, 0.5f, 1.0f};
};
