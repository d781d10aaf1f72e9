/*
 * Calls each subsystem's own Register in a fixed order, interface first and shop last.
 */
#include "scenes/ModuleRegistry.h"

#include "bots/BotsModule.h"
#include "builder/BuilderModule.h"
#include "shop/ShopModule.h"
#include "ui/UiModule.h"

namespace ModuleRegistry {

void RegisterAll() {
  UiModule::Register();
  BotsModule::Register();
  BuilderModule::Register();
  ShopModule::Register();
}

}  // namespace ModuleRegistry
