#pragma once
// What the map builder and world subsystem registers with the program: the resets of its
// static hubs (sound and music among them).
namespace BuilderModule {
void Register();
}
