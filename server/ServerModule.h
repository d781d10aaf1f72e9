#pragma once
// The front door of server/ (the game server's client: accounts, user data, catalogues, its start-up steps): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace ServerModule {
void Register(GameModules& modules);
}
