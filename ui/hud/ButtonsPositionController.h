#pragma once
// The HUD layout editor: saving writes the place and size of every editor button (the direct
// children of its two anchors) to the protected store and tells the HUD's buttons to follow;
// a reset puts the editor's buttons back to their defaults without storing anything.
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "ui/hud/ButtonItem.h"

class ButtonsPositionController : public platform::Component {
 public:
  static constexpr const char* SavedTextKey = "0048";
  static constexpr float SavedTextSeconds = 1.0f;

  platform::Ref<platform::Transform> leftAnchor;
  platform::Ref<platform::Transform> rightAnchor;
  std::vector<ButtonItem> listButtonItems;

  void SaveButtons();
  void ResetPosition();
};
