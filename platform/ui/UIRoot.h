#pragma once
// Marks the root object of a UI tree: the widgets are components on it and its descendants.
// Its space is the screen laid out for manualHeight UI units high (the width follows the
// screen's aspect), centred on the root's origin, y up. After every frame it lays out its
// tree (UILayoutPass), so anchors follow a change of screen size.
#include <string>

#include <glm/vec2.hpp>

#include "platform/ui/UIBehaviour.h"

namespace platform {

class UIRoot : public UIBehaviour {
 public:
  // The visible tree below this root as text (see UIDump).
  std::string Dump() const;
  // The screen in UI units; in pixels when manualHeight is not set.
  glm::vec2 WindowSize() const;
  // Below another root (active or not): part of that root's screen, not one of its own.
  bool InsideAnotherRoot() const;

  const char* Kind() const override { return "UIRoot"; }

  // The height the UI is laid out for, in UI units; the width follows the screen's aspect.
  int manualHeight = 720;

 protected:
  void LateUpdate() override;
};

}  // namespace platform
