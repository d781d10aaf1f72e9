#include "ui/MenuEvents.h"

#include "core/CoreReset.h"

#include <utility>

#include "core/ServiceCallLog.h"
#include "ui/MenuPanelFactory.h"

namespace {
std::vector<MenuEvents::Request>& Storage() {
  static std::vector<MenuEvents::Request> requests;
  return requests;
}
}  // namespace

void MenuEvents::OpenMenuEvent(MenuType type, std::shared_ptr<MenuParams> params) {
  ServiceCallLog::Record("MenuEvents.OpenMenuEvent", type);
  Storage().push_back(Request{type, params});
  MenuPanelFactory::Open(type, params);
}

const std::vector<MenuEvents::Request>& MenuEvents::Requests() { return Storage(); }

void MenuEvents::ResetForTests() { Storage().clear(); }

namespace {
const bool registeredMenuEvents = CoreReset::Register(&MenuEvents::ResetForTests);
}
