#pragma once
// Tooltips: a small panel with a text, created under the scene's interface root at a local
// position; it destroys itself in the first frame in which the primary mouse button goes down.
// ShowTooltip opens one when its widget is clicked.
#include <string>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"

class TooltipPanel : public platform::Component {
 public:
  static constexpr const char* ResourcePath = "UI/PanelTooltip";

  platform::Ref<platform::UILabel> textLabel;

  void SetText(const std::string& text) {
    if (textLabel) textLabel->SetText(text);
  }
  static void RegisterResource();

 protected:
  void Update() override;
};

class TooltipController {
 public:
  // Nothing without an interface root in the scene. The text is shown as it stands.
  static TooltipPanel* CreateTooltip(const std::string& text, const glm::vec3& pos);
};

class ShowTooltip : public platform::Component {
 public:
  enum class Type : int32_t { OnClick = 0 };

  ShowTooltip();
  ShowTooltip(const ShowTooltip& other);

  Type type = Type::OnClick;
  std::string text;

 private:
  void RegisterHandlers();
};
