#include "bots/BotsModule.h"

#include "bots/InitStartModeStep.h"
#include "bots/story/CinematicEyes.h"
#include "bots/story/HamsterInvasionController.h"
#include "bots/training/TrainingSceneController.h"
#include "bots/training/Tutorial.h"
#include "core/GameModules.h"

namespace BotsModule {

void Register(GameModules& modules) {
  modules.AddStep(170, [](int32_t order, const GameModules::StepWindows&) { return std::make_unique<InitStartModeStep>(order); });
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&StoryMode::HamsterInvasionController::ResetForTests);
  modules.AddReset(&TrainingSceneController::ResetForTests);
  modules.AddReset(&Training::Tutorial::ResetForTests);
  modules.AddReset(&CinematicEyes::ResetForTests);
  modules.AddRunSetup(&CinematicEyes::RegisterResource);
}

}  // namespace BotsModule
