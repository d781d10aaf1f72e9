#pragma once
// A map entry's face in the mode choice: the map's name and its preview picture, the built-in
// resource "PreviewMaps/<name>_Preview". Main thread only.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"

namespace UI::BattleMode {

class SelectMapItemHandler : public platform::Component {
 public:
  platform::Ref<platform::UILabel> _mapNameLabel;
  platform::Ref<platform::UITexture> _mapPreviewTexture;

  void SetMapName(const std::string& name) {
    if (_mapNameLabel) _mapNameLabel->SetText(name);
  }
  void SetTextureName(const std::string& name) {
    if (_mapPreviewTexture) _mapPreviewTexture->textureName = "PreviewMaps/" + name + "_Preview";
  }
};

}  // namespace UI::BattleMode
