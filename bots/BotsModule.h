#pragma once
// What the bots, story and training subsystem registers with the program: the resets of its
// static hubs.
namespace BotsModule {
void Register();
}
