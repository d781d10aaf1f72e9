#pragma once
// A drawn UI element: depth order within its panel, a tint colour, alpha, a size and the
// pivot its object's position stands for (the centre unless set).
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIRect.h"

namespace platform {

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as fractions of a size from the bottom-left corner: (0, 1) for TopLeft.
glm::vec2 PivotFraction(UIPivot pivot);

class UIWidget : public UIBehaviour {
 public:
  int depth = 0;
  glm::vec4 color{1.0f};
  int width = 100;
  int height = 100;
  UIPivot pivot = UIPivot::Center;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha);  // clamped to 0..1; a non-finite value is ignored
  // Alpha times the alpha of every panel above it.
  float FinalAlpha() const;
  // The widget's rectangle in its object's own space.
  UIRect LocalRect() const;
  // Refused (logged) below 0 or above 16384 on either side.
  bool SetSize(int newWidth, int newHeight);
};

}  // namespace platform
