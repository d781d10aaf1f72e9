#pragma once
// The front door of builder/ (the map builder): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace BuilderModule {
void Register(GameModules& modules);
}
