#pragma once
// A widget showing a whole texture by name (a downloaded picture, an icon).
#include <memory>
#include <string>

#include "platform/ui/UIWidget.h"

namespace platform {

class Texture;

class UITexture : public UIWidget {
 public:
  std::string textureName;
  std::shared_ptr<Texture> mainTexture;  // a picture made at run time; wins over textureName

  const char* Kind() const override { return "UITexture"; }
  std::string DumpValue() const override;
};

}  // namespace platform
