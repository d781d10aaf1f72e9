#include "platform/ui/UIScrollView.h"

#include <cmath>

namespace platform {

void UIScrollView::MoveRelative(glm::vec2 delta) {
  if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
  if (movement != Movement::Vertical) offset_.x += delta.x;
  if (movement != Movement::Horizontal) offset_.y += delta.y;
}

}  // namespace platform
