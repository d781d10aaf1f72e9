#pragma once
// Children in rows of `columns` cells sized to their widgets: each column as wide as its
// widest child, each row as tall as its tallest, with padding between them. A child's widget
// starts at its cell's corner whatever its pivot, so widgets of different sizes never overlap.
#include <glm/vec2.hpp>

#include "platform/ui/UILayout.h"

namespace platform {

class UITable : public UILayout {
 public:
  enum class Direction { Down, Up };

  int columns = 0;  // 0: one row
  Direction direction = Direction::Down;
  glm::vec2 padding{0.0f};

  const char* Kind() const override { return "UITable"; }

 protected:
  void Place(const std::vector<Transform*>& children) override;
};

}  // namespace platform
