#pragma once
// The hub through which every subsystem opens panels. Stand-in until the menu stack is
// built: requests are kept in order, so tests can read them and answer a panel, and the
// panels that a new player is asked through are built as widgets (MenuPanelFactory).
#include <memory>
#include <vector>

#include "ui/MenuParams.h"
#include "ui/MenuType.h"

class MenuEvents {
 public:
  struct Request {
    MenuType type;
    std::shared_ptr<MenuParams> params;  // may be empty
  };

  static void OpenMenuEvent(MenuType type, std::shared_ptr<MenuParams> params = nullptr);
  static const std::vector<Request>& Requests();
  static void ResetForTests();
};
