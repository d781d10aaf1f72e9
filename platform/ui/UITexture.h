#pragma once
// A widget showing a whole texture by name (a downloaded picture, an icon).
#include <string>

#include "platform/ui/UIWidget.h"

namespace platform {

class UITexture : public UIWidget {
 public:
  std::string textureName;

  const char* Kind() const override { return "UITexture"; }
  std::string DumpValue() const override;
};

}  // namespace platform
