#pragma once
// The front door of core/ (the building blocks every subsystem uses: settings, configuration, localisation, events, the start-up driver and its own steps): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace CoreModule {
void Register(GameModules& modules);
}
