#pragma once
// A button that opens a panel: its texts become the panel's positional parameters, and it
// always opens the default resource of its type, whatever path the scene stored on it. A click
// plays the button's own sound source when its object has one, else the common click.
#include <string>
#include <vector>

#include "platform/ui/UIButton.h"
#include "ui/MenuType.h"

class MenuButton : public platform::UIButton {
 public:
  MenuType menuType = MenuType::Shop;
  std::string TemplatePath;
  std::vector<std::string> Params;

  // What a click does.
  void CallClick();

 protected:
  void OnClick() override;
};
