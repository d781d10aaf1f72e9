#pragma once
// What the interface shell registers with the program: the resets of its static hubs.
namespace UiModule {
void Register();
}
