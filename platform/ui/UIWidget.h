#pragma once
// A drawn UI element: depth order within its panel, a tint colour, alpha and a size.
#include <glm/vec4.hpp>

#include "platform/ui/UIBehaviour.h"

namespace platform {

class UIWidget : public UIBehaviour {
 public:
  int depth = 0;
  glm::vec4 color{1.0f};
  int width = 100;
  int height = 100;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha);  // clamped to 0..1; a non-finite value is ignored
  // Alpha times the alpha of every panel above it.
  float FinalAlpha() const;
};

}  // namespace platform
