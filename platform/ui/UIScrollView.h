#pragma once
// A clipped area whose content a player drags: everything below it is shown moved by the
// content offset it scrolled to, and clipped by the panel on its object (else by its widget).
// The toolkit's press on the view is the drag: going down starts it (onDragStarted), the
// view's drag notification moves the content, going up ends it (onDragFinished). A paged view
// (centerOnChild) then glides, in real time, until the active direct child nearest to the
// view's centre sits on it; onStoppedMoving follows once the content rests.
#include <glm/vec2.hpp>

#include "platform/ui/UIBehaviour.h"

namespace platform {

class UIScrollView : public UIBehaviour {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };

  Movement movement = Movement::Vertical;
  bool centerOnChild = false;
  float settleStrength = 8.0f;  // the share of the way left that the glide covers per second
  UICallbacks onDragStarted;
  UICallbacks onDragFinished;
  UICallbacks onStoppedMoving;

  glm::vec2 ContentOffset() const { return offset_; }
  // Scrolls by a drag; the axis the movement does not allow stays.
  void MoveRelative(glm::vec2 delta);
  void ResetPosition() { offset_ = glm::vec2(0.0f); }
  // Scrolls at once so that the child (any object below the view) sits on the view's centre.
  void CenterOn(const Transform& child);
  // The view's centre in root space: its widget's, else its origin.
  glm::vec2 Centre() const;
  bool IsDragging() const { return dragging_; }
  // Dragged, or gliding to a page.
  bool IsMoving() const { return dragging_ || settling_; }

  const char* Kind() const override { return "UIScrollView"; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void OnPress(bool pressed);
  // The offset at which the active direct child nearest to the centre sits on it; false
  // without an active child.
  bool NearestPageTarget(glm::vec2& target) const;
  glm::vec2 Allowed(glm::vec2 delta) const;

  glm::vec2 offset_{0.0f};
  glm::vec2 target_{0.0f};
  bool dragging_ = false;
  bool settling_ = false;
};

}  // namespace platform
