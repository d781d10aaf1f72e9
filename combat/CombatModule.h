#pragma once
// The front door of combat/ (weapons, projectiles, damage, armor and perks): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace CombatModule {
void Register(GameModules& modules);
}
