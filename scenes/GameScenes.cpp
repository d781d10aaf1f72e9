/*
 * Registers scenes with the scene manager, each by name, build index and the function that builds
 * it. The first four have fixed indices and the maps follow them; the builder and finish scenes
 * work theirs out from the scene count at that moment, so the order of the calls decides their
 * numbers.
 */
#include "scenes/GameScenes.h"

#include "builder/BuilderModule.h"
#include "rooms/BattleScene.h"

#include <string>

#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "server/storage.h"

namespace GameScenes {

void RegisterGameScenes() {
  RegisterGameResources();
  platform::SceneManager::RegisterScene(std::string(Start), StartIndex, BuildStart);
  platform::SceneManager::RegisterScene(storage::Scene::LOADING, LoadingIndex, BuildLoading);
  platform::SceneManager::RegisterScene(storage::Scene::GARAGE_PLAYER, GaragePlayerIndex, BuildGaragePlayer);
  platform::SceneManager::RegisterScene(storage::Scene::TRAINING, TrainingIndex, BuildTraining);
  // The order sets the maps' build indices, so a new map goes at the end to leave the others
  // unchanged.
  const std::string maps[] = {storage::Scene::MAP_WONDERFUL_HOUSE, storage::Scene::MAP_FORT,
                              storage::Scene::MAP_CLASH_BOYAN,     storage::Scene::MAP_LABORATORY,
                              storage::Scene::MAP_TURBINE_MAP,     storage::Scene::MAP_POSTAPPOCALIPSE,
                              storage::Scene::BATTLE_ROYALE,       std::string(Mission)};
  RegisterMapScenes(maps);
  BuilderModule::Register();
  // Takes off the four scenes that come before the maps: a count of 12 gives 5 + 12 - 4 = 13.
  platform::SceneManager::RegisterScene(storage::Scene::BUILDER,
                                        FirstMapIndex + platform::SceneManager::SceneCountInBuildSettings() - TrainingIndex,
                                        BuildBuilder);
  // After the maps, so that their build indices stay as they are.
  RegisterFinishResources();
  platform::SceneManager::RegisterScene(storage::Scene::FINISH_BATTLE,
                                        FirstMapIndex + platform::SceneManager::SceneCountInBuildSettings() - TrainingIndex,
                                        BuildFinishBattle);
  BattleScene::Install();
}

}  // namespace GameScenes
