#pragma once
// The front door of shop/ (the shop): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace ShopModule {
void Register(GameModules& modules);
}
