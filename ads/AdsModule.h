#pragma once
// The front door of ads/ (ads, analytics and attribution): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace AdsModule {
void Register(GameModules& modules);
}
