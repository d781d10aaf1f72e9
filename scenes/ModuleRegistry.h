#pragma once
// The ordered list of the subsystems' front doors: each module registers what it brings.
// Called by the program at start and by the tests before each clean run; registering twice
// changes nothing.
namespace ModuleRegistry {
void RegisterAll();
}
