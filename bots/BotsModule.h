#pragma once
// The front door of bots/ (offline modes: bots, the story and the training): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace BotsModule {
void Register(GameModules& modules);
}
