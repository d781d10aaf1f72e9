#pragma once
// The front door of tasks/ (tasks, achievements and leaderboards): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace TasksModule {
void Register(GameModules& modules);
}
