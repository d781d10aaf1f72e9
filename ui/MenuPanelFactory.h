#pragma once
// The built-in panel resources under "menu/" that the client ships: the start-up dialogs,
// the name entry and the loading overlay, each a root with its widget panel and its panel
// component, which builds its widgets when shown. Also the small widget helpers they share.
#include <functional>
#include <string>
#include <string_view>

#include "platform/object/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"

class MenuPanelFactory {
 public:
  // Registers every built-in panel resource that is not registered yet (a scene or test
  // may have put its own under the same path).
  static void RegisterTemplates();

  static platform::UILabel* AddLabel(platform::GameObject* panel, std::string_view name, std::string text);
  static platform::UIButton* AddButton(platform::GameObject* panel, std::string_view name, std::string text,
                                       std::function<void()> onClick);

 private:
  static void RegisterLevelUpPanel();
};
