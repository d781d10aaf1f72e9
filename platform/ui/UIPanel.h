#pragma once
// A group of widgets drawn together: its depth orders panels, its alpha fades its widgets,
// and when it clips, nothing below it shows outside its clip region.
#include <glm/vec2.hpp>

#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIRect.h"

namespace platform {

class UIPanel : public UIBehaviour {
 public:
  enum class Clipping { None, Clip };

  int depth = 0;
  Clipping clipping = Clipping::None;
  UIRect clipRegion;  // in the panel object's own space; empty: the widget on the panel's object

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // clamped to 0..1; a non-finite value is ignored
  // The screen in UI units: the root's laid-out height and the width of the screen's aspect;
  // in pixels when there is no root above.
  glm::vec2 GetWindowSize() const;

  const char* Kind() const override { return "UIPanel"; }
  std::string DumpValue() const override;

 private:
  float alpha_ = 1.0f;
};

}  // namespace platform
