#pragma once
// A widget showing a whole texture by name (a downloaded picture, an icon).
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "platform/ui/UIWidget.h"

namespace platform {

class Texture;

class UITexture : public UIWidget {
 public:
  std::string textureName;
  std::shared_ptr<Texture> mainTexture;  // a picture made at run time; wins over textureName
  // The part of the texture shown, in texture units: x, y, width, height (repeating beyond 1).
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};

  const char* Kind() const override { return "UITexture"; }
  std::string DumpValue() const override;
};

}  // namespace platform
