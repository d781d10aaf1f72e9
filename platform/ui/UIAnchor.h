#pragma once
// Keeps its object at a point of a container: a side, corner or the centre of the parent's
// widget, or of the screen (the UI root's window), plus an offset in UI units. With the
// widget's pivot on the same side the widget lines up with that edge: a Right pivot anchored
// to the Right side ends where the container ends. Stretching sizes the widget on the same
// object to the container less a margin on each side. Applied by the layout pass, so a
// change of screen size moves what is anchored to the screen.
#include <glm/vec2.hpp>

#include "platform/object/Component.h"
#include "platform/ui/UIWidget.h"

namespace platform {

class UIAnchor : public Component {
 public:
  enum class Container { Parent, Screen };

  UIPivot side = UIPivot::Center;
  Container container = Container::Parent;
  glm::vec2 pixelOffset{0.0f};
  bool stretchWidth = false;
  bool stretchHeight = false;
  glm::vec2 stretchMargin{0.0f};
};

}  // namespace platform
