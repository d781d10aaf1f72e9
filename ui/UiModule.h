#pragma once
// The front door of ui/ (menus, panels and the battle HUD): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace UiModule {
void Register(GameModules& modules);
}
