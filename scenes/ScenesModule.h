#pragma once
// The front door of scenes/ (the scenes, each built by its function): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace ScenesModule {
void Register(GameModules& modules);
// Whether this build has the developer tools (the CMake option CLIENT_DEV_TOOLS, off by default).
bool HasDeveloperTools();
// What only a developer build registers: the console scene and the developer flag.
void RegisterDeveloperTools(GameModules& modules);
}
