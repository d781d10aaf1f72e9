#pragma once
// A group of widgets drawn together: its depth orders panels, its alpha fades its widgets.
#include <glm/vec2.hpp>

#include "platform/ui/UIBehaviour.h"

namespace platform {

class UIPanel : public UIBehaviour {
 public:
  int depth = 0;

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
