#pragma once
// The composition root: the one ordered list of the game's modules. Install() calls every
// module's Register once per process (a second call does nothing); ClientRuntime does it
// before every run, and so do the test and benchmark executables before their first case.
class GameModules;

namespace ClientModules {
// The installed modules (GameModules::Installed()), filled on the first call.
GameModules& Install();
}
