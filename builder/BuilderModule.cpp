#include "builder/BuilderModule.h"

#include "builder/MusicContainer.h"
#include "builder/SoundPlayer.h"
#include "builder/BindingsOnElement.h"
#include "builder/BlocksParamsData.h"
#include "builder/BuildElementsController.h"
#include "builder/BuilderController.h"
#include "builder/BuilderTemplates.h"
#include "builder/FinishBuildController.h"
#include "builder/SyncBuildModules.h"
#include "core/GameModules.h"

namespace BuilderModule {

void Register(GameModules& modules) {
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&MusicContainer::ResetForTests);
  modules.AddReset(&SoundPlayer::ResetForTests);
  modules.AddReset(&SyncBuildModules::ResetForTests);
  modules.AddReset(&DidArere::BlocksParamsData::ResetForTests);
  modules.AddReset(&BuildElementsController::ResetForTests);
  modules.AddReset(&BuilderController::ResetForTests);
  modules.AddReset([] {
    FinishBuildController::mapFinished = false;
    MagneteButton::MagneteActive = true;
  });
  // The element, point and terrain templates and the palette icons follow the catalog.
  modules.AddGameDataHook(&BuilderTemplates::Register);
  modules.AddRunSetup(&MusicContainer::RegisterResource);
}

}  // namespace BuilderModule
