#pragma once
// The layout of a UI tree, top down: each object is first put where its anchor says (and
// stretched), then its labels measure themselves, then its children are laid out, and last
// its grid or table places them by their sizes. A UI root runs it after every frame; the
// scene picture runs it before it draws. A root below another root lays out its own tree.
// Root space is the root's window (UIRoot::WindowSize) centred on the root's origin, y up.
#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/ui/UIRect.h"

namespace platform {

class Transform;
class UILabel;
class UIRoot;
class UIWidget;

class UILayoutPass {
 public:
  static void Run(UIRoot& root);
  // Every active root.
  static void RunAll();
  // Counts the plans taken from the trees (what lays out below a root, in order): a root's
  // is taken again only after its tree's make-up changed (TreeGeneration).
  static uint64_t PlansTaken();
  // Sets the object's local position unless it holds exactly that value already: a layout
  // that did not change then marks nothing moved, and what lies below keeps its matrices.
  static void PlaceAt(Transform& object, const glm::vec3& localPosition);

  // The nearest root above the object (itself included); null outside any UI tree.
  static const UIRoot* RootOf(const Transform& transform);
  // The widget's rectangle in its root's space, moved by the scroll views above it.
  static UIRect RectInRoot(const UIWidget& widget);
  // The object's origin in its root's space, moved by the scroll views above it.
  static glm::vec2 PointInRoot(const Transform& transform);
  // The box of the label's text as laid out, in root space.
  static UIRect TextRectInRoot(const UILabel& label);
  // Where the widget can be seen: the clip regions of the panels and scroll views above it,
  // intersected, in root space; nothing when none clips it.
  static std::optional<UIRect> ClipInRoot(const UIWidget& widget);
  // Active, and not clipped away entirely.
  static bool IsVisible(const UIWidget& widget);
};

}  // namespace platform
