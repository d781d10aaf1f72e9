#pragma once
// A rectangle of the UI, y up: (x, y) is its bottom-left corner.
#include <algorithm>

#include <glm/vec2.hpp>

namespace platform {

struct UIRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float Right() const { return x + width; }
  float Top() const { return y + height; }
  glm::vec2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The point at fractions of the size from the bottom-left corner (0.5, 0.5: the centre).
  glm::vec2 At(glm::vec2 fraction) const { return {x + width * fraction.x, y + height * fraction.y}; }
  bool Contains(const UIRect& other, float slack = 0.0f) const {
    return other.x >= x - slack && other.y >= y - slack && other.Right() <= Right() + slack &&
           other.Top() <= Top() + slack;
  }
  // True only where they share area: rectangles that touch along an edge do not overlap.
  bool Overlaps(const UIRect& other) const {
    return x < other.Right() && other.x < Right() && y < other.Top() && other.y < Top();
  }
  UIRect Intersection(const UIRect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    const float right = std::min(Right(), other.Right());
    const float top = std::min(Top(), other.Top());
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
  }
  UIRect Moved(glm::vec2 by) const { return {x + by.x, y + by.y, width, height}; }
};

}  // namespace platform
