#pragma once
// The front door of rewards/ (rewards, offers and currencies): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace RewardsModule {
void Register(GameModules& modules);
}
