#pragma once
// The confirmation to quit the program, which the back key opens when no panel is open
// outside a match.
#include "ui/menu/MenuBase.h"

namespace UI {

class ExitGamePanel : public MenuBase {
 public:
  static constexpr const char* PanelName = "Panel_ExitGame";
  static constexpr const char* ExitButton = "ButtonExit";

  MenuType Type() const override { return MenuType::ExitGame; }

  static void BuildResource(platform::GameObject& root);
  static void ExitGameClick();
};

}  // namespace UI
