#include "builder/BuilderModule.h"

#include "builder/MusicContainer.h"
#include "builder/SoundPlayer.h"
#include "builder/SyncBuildModules.h"
#include "core/GameModules.h"

namespace BuilderModule {

void Register(GameModules& modules) {
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&MusicContainer::ResetForTests);
  modules.AddReset(&SoundPlayer::ResetForTests);
  modules.AddReset(&SyncBuildModules::ResetForTests);
}

}  // namespace BuilderModule
