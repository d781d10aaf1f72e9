#pragma once
// The front door of scenes/ (the scenes, each built by its function): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace ScenesModule {
void Register(GameModules& modules);
}
