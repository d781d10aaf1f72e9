#include "bots/BotsModule.h"

#include "bots/BotEyes.h"
#include "bots/BotPanel.h"
#include "bots/BotTemplate.h"
#include "bots/InitStartModeStep.h"
#include "bots/story/CinematicEyes.h"
#include "bots/story/HamsterInvasionController.h"
#include "bots/training/BlackHole.h"
#include "bots/training/TomCat.h"
#include "bots/training/TrainingPlayer.h"
#include "bots/training/TrainingScenePanel.h"
#include "bots/training/TrainingSceneController.h"
#include "bots/training/Tutorial.h"
#include "core/GameModules.h"
#include "ads/AdsHooks.h"

namespace BotsModule {
namespace {
void ResetBots() {
  BotPanel::ResetForTests();
  BotEyes::sightRays = 0;
}
// The ads buttons hear the tutorial's stage changes through the ads folder's own notice.
void RelayTutorialStage() { AdsHooks::tutorialStageChanged.Invoke(); }
}  // namespace

void Register(GameModules& modules) {
  // What the ads rules ask of the tutorial.
  AdsHooks::tutorialFinished = &Training::Tutorial::IsFinished;
  modules.AddRunSetup([] {
    Training::Tutorial::mainStageChange -= &RelayTutorialStage;
    Training::Tutorial::mainStageChange += &RelayTutorialStage;
  });
  modules.AddStep(170, [](int32_t order, const GameModules::StepWindows&) { return std::make_unique<InitStartModeStep>(order); });
  // The bot of the offline modes, as the registry creates it.
  modules.AddTemplate(BotPanel::BotTemplate, BotTemplate::Build);
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&StoryMode::HamsterInvasionController::ResetForTests);
  modules.AddReset(&Training::TrainingSceneController::ResetForTests);
  modules.AddReset(&Training::TrainingScenePanel::ResetForTests);
  modules.AddReset(&Training::TrainingPlayer::ResetForTests);
  modules.AddReset(&Training::TomCat::ResetForTests);
  modules.AddReset(&BlackHole::ResetForTests);
  modules.AddReset(&Training::Tutorial::ResetForTests);
  modules.AddReset(&CinematicEyes::ResetForTests);
  modules.AddRunSetup(&CinematicEyes::RegisterResource);
  modules.AddReset(&ResetBots);
}

}  // namespace BotsModule
