#pragma once
// The front door of rooms/ (the room service: matchmaking, the avatar and its network, the own player's input and camera): what the subsystem hands the composition root
// (app/ClientModules.cpp). See core/GameModules.h.
class GameModules;

namespace RoomsModule {
void Register(GameModules& modules);
}
