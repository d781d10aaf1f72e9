#pragma once
// A clipped area whose content a player drags: everything below it is shown moved by the
// content offset it scrolled to, and clipped by the panel on its object (else by its widget).
#include <glm/vec2.hpp>

#include "platform/ui/UIBehaviour.h"

namespace platform {

class UIScrollView : public UIBehaviour {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };

  Movement movement = Movement::Vertical;
  UICallbacks onDragFinished;

  glm::vec2 ContentOffset() const { return offset_; }
  // Scrolls by a drag; the axis the movement does not allow stays.
  void MoveRelative(glm::vec2 delta);
  void ResetPosition() { offset_ = glm::vec2(0.0f); }

  const char* Kind() const override { return "UIScrollView"; }

 private:
  glm::vec2 offset_{0.0f};
};

}  // namespace platform
