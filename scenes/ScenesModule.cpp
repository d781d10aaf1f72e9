#include "scenes/ScenesModule.h"

#include <string>

#include "core/GameModules.h"
#include "core/GlobalVariables.h"
#include "match/world/DeveloperConsole.h"
#include "scenes/BattleScene.h"
#include "scenes/GameScenes.h"
#include "ui/SkinEditor.h"
#include "scenes/LevelLoadStep.h"
#include "server/storage.h"

namespace ScenesModule {

bool HasDeveloperTools() {
#ifdef CLIENT_DEV_TOOLS
  return true;
#else
  return false;
#endif
}

void RegisterDeveloperTools(GameModules& modules) {
  modules.AddScene(UI_Console::SceneName, GameScenes::DevConsoleIndex, GameScenes::BuildDevConsole);
  // The developer flag is build data: a developer build starts with it, so the garage shows
  // its console button.
  modules.AddRunSetup([] { GlobalVariables::debug = true; });
}

void Register(GameModules& modules) {
  using namespace GameScenes;
  modules.AddRunSetup(&RegisterGameResources);
  modules.AddRunSetup(&RegisterStoryResources);
  modules.AddRunSetup(&InstallStoryHooks);
  modules.AddScene(std::string(Start), StartIndex, BuildStart);
  modules.AddScene(storage::Scene::LOADING, LoadingIndex, BuildLoading);
  modules.AddScene(storage::Scene::GARAGE_PLAYER, GaragePlayerIndex, BuildGaragePlayer);
  modules.AddScene(storage::Scene::TRAINING, TrainingIndex, BuildTraining);
  if (HasDeveloperTools()) RegisterDeveloperTools(modules);
  // The maps the client knows by name; a map the downloaded catalogue adds gets its battle
  // scene like these once the catalogue is read.
  const std::string maps[] = {storage::Scene::MAP_WONDERFUL_HOUSE, storage::Scene::MAP_FORT,
                              storage::Scene::MAP_CLASH_BOYAN,     storage::Scene::MAP_LABORATORY,
                              storage::Scene::MAP_TURBINE_MAP,     storage::Scene::MAP_POSTAPPOCALIPSE,
                              storage::Scene::BATTLE_ROYALE,       std::string(Mission)};
  for (const std::string& map : maps) modules.AddScene(map, GameModules::NextBuildIndex, BuildMapScene);
  // The map builder, which online builds the room's user-built map for play.
  modules.AddScene(storage::Scene::BUILDER, GameModules::NextBuildIndex, BuildBuilder);
  modules.AddRunSetup(&RegisterBuilderWalkRig);
  modules.AddGameDataHook(&RegisterMapScenesFromCatalog);
  // After the maps, so that their build indices stay as they are.
  modules.AddRunSetup(&RegisterFinishResources);
  modules.AddScene(storage::Scene::FINISH_BATTLE, GameModules::NextBuildIndex, BuildFinishBattle);
  modules.AddScene(SkinEditorController::SceneName, GameModules::NextBuildIndex, BuildSkinEditor);
  // The match objects of a map scene loaded for a battle.
  modules.AddRunSetup(&BattleScene::Install);
  // The last start-up step opens the first of these scenes.
  modules.AddStep(200, [](int32_t order, const GameModules::StepWindows&) { return std::make_unique<LevelLoadStep>(order); });
}

}  // namespace ScenesModule
