#pragma once
// The front door of social/ (chat, friends and news): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace SocialModule {
void Register(GameModules& modules);
}
