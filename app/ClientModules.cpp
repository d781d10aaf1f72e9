#include "app/ClientModules.h"

#include "ads/AdsModule.h"
#include "app/CaptureMatch.h"
#include "bots/BotsModule.h"
#include "builder/BuilderModule.h"
#include "combat/CombatModule.h"
#include "core/CoreModule.h"
#include "core/GameModules.h"
#include "match/MatchModule.h"
#include "rewards/RewardsModule.h"
#include "rooms/RoomsModule.h"
#include "scenes/ScenesModule.h"
#include "server/ServerModule.h"
#include "shop/ShopModule.h"
#include "social/SocialModule.h"
#include "tasks/TasksModule.h"
#include "ui/UiModule.h"

namespace ClientModules {

GameModules& Install() {
  GameModules& modules = GameModules::Installed();
  static const bool installed = [&modules] {
    // The order of registration: the resets run, the scenes and templates are registered and
    // the game-data hooks are called in this order (the server's catalogue readers before the
    // models and skins that read the catalogue, the scenes last); the start-up steps follow
    // their own numbers. A new folder's line goes before the scenes'.
    CoreModule::Register(modules);
    ServerModule::Register(modules);
    RoomsModule::Register(modules);
    CombatModule::Register(modules);
    MatchModule::Register(modules);
    UiModule::Register(modules);
    BotsModule::Register(modules);
    BuilderModule::Register(modules);
    ShopModule::Register(modules);
    RewardsModule::Register(modules);
    TasksModule::Register(modules);
    SocialModule::Register(modules);
    AdsModule::Register(modules);
    ScenesModule::Register(modules);
    // The client's own: what the capture-point road remembers of the last match.
    modules.AddReset(&CaptureMatch::ResetForTests);
    return true;
  }();
  (void)installed;
  return modules;
}

}  // namespace ClientModules
