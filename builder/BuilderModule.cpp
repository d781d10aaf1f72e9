#include "builder/BuilderModule.h"

#include "builder/MusicContainer.h"
#include "builder/SoundPlayer.h"
#include "core/CoreReset.h"

namespace BuilderModule {

void Register() {
  CoreReset::Register(&SoundPlayer::ResetForTests);
  CoreReset::Register(&MusicContainer::ResetForTests);
}

}  // namespace BuilderModule
