#pragma once
// A group of widgets drawn together: its depth orders panels, its alpha fades its widgets.
#include "platform/ui/UIBehaviour.h"

namespace platform {

class UIPanel : public UIBehaviour {
 public:
  int depth = 0;

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // clamped to 0..1; a non-finite value is ignored

  const char* Kind() const override { return "UIPanel"; }
  std::string DumpValue() const override;

 private:
  float alpha_ = 1.0f;
};

}  // namespace platform
