#pragma once
// The front door of match/ (the match modes, their rules and clocks, battle royale): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace MatchModule {
void Register(GameModules& modules);
}
