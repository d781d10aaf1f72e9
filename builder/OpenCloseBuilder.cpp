/*
 * Changes scene behind an opaque loading panel, setting the game mode or the menu flag before the
 * load is requested so that the new scene can already find it.
 */
#include "builder/OpenCloseBuilder.h"

#include "builder/BuilderController.h"
#include "core/loading/LevelLoader.h"
#include "rooms/ModeController.h"
#include "server/storage.h"
#include "ui/LoadingPanel.h"

void OpenCloseBuilder::Open() {
  ModeController::SetModeGame(GameMode::Builder_Mode);
  LoadingPanel::Show(LoadingPanel::TypeLoading::NonTransparent);
  LevelLoader::LoadLevel(storage::Scene::BUILDER);
}

void OpenCloseBuilder::Close() {
  LoadingPanel::Show(LoadingPanel::TypeLoading::NonTransparent);
  BuilderController::loadBuilderMenu = true;
  LevelLoader::LoadLevel(storage::Scene::GARAGE_PLAYER);
}
