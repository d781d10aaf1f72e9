#include "bots/BotsModule.h"

#include "bots/story/CinematicEyes.h"
#include "bots/training/Tutorial.h"
#include "core/CoreReset.h"

namespace BotsModule {

void Register() {
  CoreReset::Register(&Training::Tutorial::ResetForTests);
  CoreReset::Register(&CinematicEyes::ResetForTests);
}

}  // namespace BotsModule
