#pragma once
// An image from a sprite atlas, optionally drawn only in part (a fill bar).
#include <string>

#include "platform/ui/UIWidget.h"

namespace platform {

class UISprite : public UIWidget {
 public:
  std::string atlas;
  std::string spriteName;

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1; a non-finite value is ignored

  const char* Kind() const override { return "UISprite"; }
  std::string DumpValue() const override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace platform
