#pragma once
// Builds the panels that MenuEvents opens, as real widgets a player can read and answer (by
// path, through the UI layer). Least form until the interface shell is built: a table from
// panel type to builder, for the panels start-up and the garage ask of a new player; other
// types open nothing. Panels go under the scene's menu stack (its Container), so that its
// count of open panels sees them, or under a "MenuUI" root when the scene has no stack.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/object/GameObject.h"
#include "platform/ui/UIButton.h"
#include "ui/MenuParams.h"
#include "ui/MenuType.h"

class MenuPanelFactory {
 public:
  static constexpr const char* FallbackRootName = "MenuUI";

  // Builds the panel of `type`; false when the type has no builder here.
  static bool Open(MenuType type, const std::shared_ptr<MenuParams>& params);

  // A new active panel object named `name` under the menu stack.
  static platform::GameObject* CreatePanel(std::string_view name);
  static platform::UIButton* AddButton(platform::GameObject* panel, std::string_view name, std::string text,
                                       std::function<void()> onClick);
  // Hidden at once (no longer counted as open) and destroyed at the end of the frame.
  static void ClosePanel(platform::GameObject* panel);
};
